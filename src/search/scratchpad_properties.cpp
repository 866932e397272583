/*
 * Connects the shared scratchpad to properties. A write edits the pad under the size limit that
 * the registry holds at that moment; a read takes the pad's text as it is, parses it or flushes
 * it. The handlers refer to the pad and the registry, so both must outlive them.
 */
#include "search/scratchpad_properties.h"

namespace {

struct TextEdit {
    TextProperty Input;
    void (Scratchpad::*Apply)(std::string_view, double);
};

constexpr TextEdit kTextEdits[] = {
    {prop::ScratchpadAddString, &Scratchpad::Add},
    {prop::ScratchpadSetString, &Scratchpad::Set},
    {prop::ScratchpadSetCharacter, &Scratchpad::InsertAtCursor},
    {prop::ScratchpadReplaceCharacter, &Scratchpad::ReplaceAtCursor},
};

void RegisterSetters(PropertyHandlers& handlers, PropertyRegistry& registry, Scratchpad& pad) {
    // `edit` refers into the table itself, which has static lifetime, so the handlers can still
    // use it after the loop.
    for (const TextEdit& edit : kTextEdits) {
        handlers.OnSet(edit.Input, [&](const std::string& input) {
            (pad.*edit.Apply)(input, registry.Get(prop::ScratchpadMaxBufferSize));
            registry.Set(edit.Input, "");
        });
    }
    handlers.OnSet(prop::ScratchpadSetFloat, [&](double value) {
        pad.SetFloat(value, registry.Get(prop::ScratchpadMaxBufferSize));
        registry.Set(prop::ScratchpadSetFloat, 0);
    });
    // Not reset after the write, unlike the inputs above, because its getter reports the cursor.
    handlers.OnSet(prop::ScratchpadCharacterIndex, [&](double value) {
        pad.MoveCursor(ToIndex(value), registry.Get(prop::ScratchpadMaxBufferSize));
    });
}

void RegisterGetters(PropertyHandlers& handlers, Scratchpad& pad) {
    handlers.OnGet(prop::ScratchpadGetStringBuffer, [&] { return pad.Text(); });
    handlers.OnGet(prop::ScratchpadGetIntBuffer, [&] { return ParseInt(pad.Text()); });
    handlers.OnGet(prop::ScratchpadGetFloatBuffer, [&] { return ParseDouble(pad.Text()); });
    // A flush empties the pad, so a second read in a row finds no text.
    handlers.OnGet(prop::ScratchpadFlushString, [&] { return pad.Flush(); });
    handlers.OnGet(prop::ScratchpadFlushInt, [&] { return ParseInt(pad.Flush()); });
    handlers.OnGet(prop::ScratchpadFlushFloat, [&] { return ParseDouble(pad.Flush()); });
    handlers.OnGet(prop::ScratchpadIsNumber, [&] { return IsNumber(pad.Text()); });
    handlers.OnGet(prop::ScratchpadGetCharacterCount, [&] { return pad.Text().size(); });
    handlers.OnGet(prop::ScratchpadCharacterIndex, [&] { return pad.Cursor(); });
    handlers.OnGet(prop::ScratchpadGetCharacter, [&] {
        const bool onCharacter = pad.Cursor() < pad.Text().size();
        // -1 stands for no character, with the cursor at or past the end. "A" reads as 65, and
        // bytes from 0x80 up come out negative, such as 0xB0 as -80.
        return onCharacter ? static_cast<int8_t>(pad.Text()[pad.Cursor()]) : -1;
    });
}

}  // namespace

void RegisterScratchpadProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                                  Scratchpad& pad) {
    RegisterSetters(handlers, registry, pad);
    RegisterGetters(handlers, pad);
}
