/*
 * Defines the scenario commands that place an element, set its parameters and check or save its
 * surface. Each handler looks up the current element when its line runs, so it follows the gauge
 * selected at that moment. Operands are read from the line from left to right, and several
 * statements are split only to keep that order.
 */
#include <stdexcept>

#include "platform/numbers.h"
#include "simhost/commands.h"

namespace {

int32_t Integer(ScenarioLine& line) {
    return ToInt32(line.Number());
}

void SetParameter(Element& element, ScenarioLine& line) {
    const std::string parameter = line.Word();
    // The declared type decides how the next word is read, so a text parameter accepts a word that
    // looks like a number.
    if (element.IsText(parameter)) {
        element.Set(parameter, line.Word());
    } else {
        element.Set(parameter, line.Number());
    }
}

void CentreOn(Element& element, HostPosition aircraft) {
    // Both names must have been declared by the element, or Set throws.
    element.Set("AircraftLatitude", aircraft.Latitude);
    element.Set("AircraftLongitude", aircraft.Longitude);
}

Colour ColourAt(const Bitmap& picture, int32_t x, int32_t y) {
    if (x < 0 || x >= picture.Width || y < 0 || y >= picture.Height) {
        throw std::runtime_error("the pixel is outside the element");
    }
    // Clears the bits of kBlack, so a scenario writes the expected colour without them.
    return picture.At(x, y) & ~kBlack;
}

void ExpectPixel(const Bitmap& picture, ScenarioLine& line) {
    const int32_t x = Integer(line);
    // The nested call reads y before Expect runs, which leaves the expected colour as the next
    // word.
    line.Expect("the pixel", ColourAt(picture, x, Integer(line)));
}

void ExpectPixelCount(const Bitmap& picture, ScenarioLine& line) {
    const int32_t left = Integer(line);
    const int32_t top = Integer(line);
    const int32_t width = Integer(line);
    const int32_t height = Integer(line);
    const double colour = line.Number();
    int32_t count = 0;
    // The operands 10 20 3 2 cover x from 10 to 12 and y from 20 to 21, six pixels in all. One
    // pixel outside the picture throws, while a width or height of zero or less gives a count of
    // 0.
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            count += ColourAt(picture, left + x, top + y) == colour;
        }
    }
    line.Expect("the count of pixels", count);
}

// A surface without pixels passes every check of them.
Scenario::Command OnPixels(Cockpit& cockpit, void (*check)(const Bitmap&, ScenarioLine&)) {
    return [&cockpit, check](ScenarioLine& line) {
        if (const auto picture = cockpit.CurrentElement().Screen().Pixels()) {
            check(*picture, line);
            return;
        }
        // Uses up the operands that the check would have read.
        while (!line.AtEnd()) {
            line.Word();
        }
    };
}

}  // namespace

void DefineElementCommands(Scenario& scenario, Cockpit& cockpit) {
    scenario.Define("element", [&](ScenarioLine& line) {
        const std::string name = line.Word();
        // Initialisers in braces are evaluated in order, so the width is read before the height.
        cockpit.PlaceElement(name, {.Width = Integer(line), .Height = Integer(line)});
    });
    scenario.Define("remove", [&](ScenarioLine&) { cockpit.RemoveElement(); });
    scenario.Define("param",
                    [&](ScenarioLine& line) { SetParameter(cockpit.CurrentElement(), line); });
    scenario.Define("scale", [&](ScenarioLine& line) {
        // Read in its own statement because the order in which function arguments are evaluated is
        // not fixed.
        const double x = line.Number();
        cockpit.CurrentElement().SetScale(x, line.Number());
    });
    scenario.Define("centre", [&](ScenarioLine&) {
        CentreOn(cockpit.CurrentElement(), cockpit.Host().Position());
    });
    scenario.Define("paints", [&](ScenarioLine& line) {
        line.Expect("the count of paints", cockpit.CurrentElement().PaintCount());
    });
    scenario.Define("pixel", OnPixels(cockpit, ExpectPixel));
    scenario.Define("pixels", OnPixels(cockpit, ExpectPixelCount));
    scenario.Define("save", [&](ScenarioLine& line) {
        cockpit.CurrentElement().Screen().SavePng(line.Word());
    });
}
