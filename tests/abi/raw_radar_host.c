/* A host in C for the Nimbrel.dll beside it. It shares no header with the module, and knows only
 * the slot numbers and calling conventions of a 32-bit or a 64-bit simulator. */
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* The object's first word points to its table of functions, and slot n of that table is called.
   The object is named twice because the call must pass it again as the first argument. */
#define METHOD(object, n, Result, ...) \
    ((Result(__thiscall*)(void*, ##__VA_ARGS__))(*(void***)(object))[n])

#define CHECK(condition)                                                          \
    if (!(condition)) {                                                           \
        fprintf(stderr, "raw_radar_host.c:%d: %s fails\n", __LINE__, #condition); \
        exit(1);                                                                  \
    }

#ifdef _WIN64
enum { kGetNumber = 6, kSetNumber = 9, kCreateDrawable = 10 };
#else
enum { kGetNumber = 5, kSetNumber = 7, kCreateDrawable = 8 };
#endif

static void* panel;
static int declarations;
/* Declare keeps the module's own pointers here and copies nothing, so the strings must live until
   Draw has ended. */
static const char* names[64]; /* of the drawing parameters, by id */
static double tick;

static void __stdcall RefreshVariable(char* record) {
    /* The value handed over is the number of refreshes so far, so setting tick to 18 and then
       finding 19 proves exactly one refresh. */
    CHECK(*(int32_t*)record == 1);
    *(double*)(record + 16) = ++tick;
}

static void __stdcall Register(const char* name, void* callback) {
    CHECK(strcmp(name, "vellmeteo") == 0);
    /* DLLStop has to bring a null callback through here, since main expects panel to be empty
       again before it frees the module. */
    panel = callback;
}

static bool __thiscall Declare(void* self, const char* name, int32_t id, int32_t type) {
    CHECK(id > 0 && id < 64);
    names[id] = name;
    if (declarations++ == 0) CHECK(strcmp(name, "AngleFactor") == 0 && id == 16 && type == 2);
    return true;
}

static bool __thiscall GetNothing(void* self, int32_t id, void* value) {
    return false;
}

/* The module proposes the middle of the size that it was given for the centre. */
static bool __thiscall GetNumber(void* self, int32_t id, double* value) {
    /* The value goes both ways: it arrives holding the proposal, 64 / 2 = 32 across and 48 / 2 =
       24 down, and a false result leaves it unchanged. */
    if (strcmp(names[id], "CenterX") == 0) CHECK(*value == 32);
    if (strcmp(names[id], "CenterY") == 0) CHECK(*value == 24);
    if (strncmp(names[id], "Size", 4) != 0) return false;
    *value = 48;
    return true;
}

static double __thiscall GetScale(void* self) {
    return 1;
}

/* Inlining is forced so that this reads the stack pointer of Draw and not one moved by a call. The
   low 32 bits are enough in a 64-bit build, as two readings are only compared. */
static inline __attribute__((always_inline)) uintptr_t StackPointer(void) {
    uint32_t pointer;
    __asm__ volatile("movl %%esp, %0" : "=r"(pointer) : : "memory");
    return pointer;
}

/* On a white surface, where the beams are black. A 32-bit callee pops its own arguments. */
static void Draw(void* drawable) {
    typedef struct {
        int32_t width, height;
    } Size;
    const Size size = {64, 48};
    const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), size.width, size.height, 1, 32}};
    uint32_t* pixels;
    const HDC context = CreateCompatibleDC(NULL);
    SelectObject(context,
                 CreateDIBSection(context, &format, DIB_RGB_COLORS, (void**)&pixels, NULL, 0));
    memset(pixels, 0xFF, size.width * size.height * 4);

    void* slots[] = {GetNothing, GetNothing, GetNumber, GetNothing, GetScale, GetScale};
    /* The address of this variable serves as the object, because a pointer to a table is all that
       a caller of its slots needs. */
    void** parameters = slots;
    const uintptr_t stack = StackPointer();
    const bool painted = METHOD(drawable, 5, bool, void*, Size, HDC, void*)(drawable, &parameters,
                                                                            size, context, NULL);
    /* In a 32-bit build the callee has to pop 4 + 8 + 4 + 4 = 20 bytes, the drawable itself being
       in a register. Any other count would leave the two readings unequal. */
    CHECK(StackPointer() == stack && painted);

    int dark = 0;
    for (int i = 0; i < size.width * size.height; ++i) {
        dark += (pixels[i] & 0xFF) < 0x80;
    }
    CHECK(dark > 0);
}

static void UseGauge(void* gauge) {
    double value = 0;
    CHECK(METHOD(gauge, kSetNumber, bool, int32_t, double)(gauge, 2, 99.5));
    CHECK(METHOD(gauge, kGetNumber, bool, int32_t, double*)(gauge, 2, &value) && value == 99.5);

    void* slots[] = {Declare};
    void** creation = slots;
    void* drawable = METHOD(gauge, kCreateDrawable, void*, int32_t, void*)(gauge, 1, &creation);
    CHECK(drawable && declarations == 31 && tick == 1);
    CHECK(METHOD(drawable, 2, uint32_t)(drawable) == 1);
    tick = 18;
    METHOD(drawable, 3, void)(drawable);
    CHECK(tick == 19);
    Draw(drawable);
    CHECK(METHOD(drawable, 1, uint32_t)(drawable) == 0);
}

int main(void) {
    /* The table has to be in Panels before DLLStart, which registers the panel through it. Entries
       not named here are null. */
    static void* services[100] = {[38] = RefreshVariable, [74] = Register};
    HMODULE module = LoadLibraryA("Nimbrel.dll");
    CHECK(module);
    *(void**)GetProcAddress(module, "Panels") = services;
    ((void(__stdcall*)(void))GetProcAddress(module, "DLLStart"))();
    CHECK(panel && !GetModuleHandleA("SimConnect.dll"));

    void* aircraft = METHOD(panel, 4, void*, uint32_t)(panel, 0);
    void* gauge = METHOD(aircraft, 3, void*)(aircraft);
    UseGauge(gauge);
    CHECK(METHOD(gauge, 1, uint32_t)(gauge) == 0 && METHOD(aircraft, 1, uint32_t)(aircraft) == 0);

    ((void(__stdcall*)(void))GetProcAddress(module, "DLLStop"))();
    CHECK(!panel && FreeLibrary(module));
    return 0;
}
