/* A host in C that shares no header with the module: it knows slot numbers and byte offsets only,
 * as the simulator does.
 *
 *   raw_host <Plotwell.dll> <properties.txt> <parameters.txt>
 */
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* Calls slot `n` of an object as a function with that result and those further arguments. */
#define SLOT(object, n, Result, ...) ((Result(*)(void*, ##__VA_ARGS__))(*(void***)(object))[n])
#define RELEASE(object) SLOT(object, 1, uint32_t)(object)

/* Prints the table row at hand along with the failed condition, which shows the property or
   parameter concerned. */
#define CHECK(condition)                                                            \
    if (!(condition)) {                                                             \
        fprintf(stderr, "raw_host.c:%d: %s fails\n%s", __LINE__, #condition, line); \
        exit(1);                                                                    \
    }

static char line[256]; /* of the table being checked */
static FILE* table;
static void* panel;
static int registrations;
static double loadGate;

static bool NextLine(void) {
    while (fgets(line, sizeof line, table)) {
        if (line[0] != '#') return true;
    }
    /* Emptied at the end of the table, so that a later failure does not print a stale row. */
    line[0] = '\0';
    return false;
}

/* A record starts with a 32-bit variable number and takes its double at offset 16. Number 604 gets
   loadGate, and others get 0. */
static void RefreshVariable(char* record) {
    *(double*)(record + 16) = *(int32_t*)record == 604 ? loadGate : 0;
}

/* Serves both calls: DLLStart hands over the panel and DLLStop must hand over null, which main
   checks through `panel`. */
static void Register(const char* name, void* callback) {
    CHECK(strcmp(name, "vellmora") == 0);
    panel = callback;
    ++registrations;
}

static void* FindNothing(const char* name) {
    return NULL;
}

/* Rows are compared in the order of the calls, so a parameter declared out of turn fails just like
   a wrong id, name or type. */
static bool Declare(void* self, const char* name, int32_t id, int32_t type) {
    char declared[256];
    sprintf(declared, "%d %s %d\n", id, name, type);
    CHECK(NextLine() && strcmp(declared, line) == 0);
    return true;
}

static uint64_t Field(const char* record, size_t offset, size_t size) {
    uint64_t value = 0;
    /* Fields such as the one at offset 4 are not aligned for 8 bytes, hence memcpy. A 4-byte field
       leaves the upper half of `value` at 0. */
    memcpy(&value, record + offset, size);
    return value;
}

static void* Export(HMODULE module, const char* name) {
    void* address = GetProcAddress(module, name);
    CHECK(address);
    return address;
}

static void CheckRecords(HMODULE module) {
    /* The record has no padding: 4 + 8 + 8 + 8 puts the second 4-byte field at 28 and the last
       pointer at 32. */
    const char* linkage = Export(module, "Linkage");
    CHECK(Field(linkage, 0, 4) == 729 && Field(linkage, 28, 4) == 0x900);
    CHECK(Field(linkage, 4, 8) == (uint64_t)Export(module, "DLLStart"));
    CHECK(Field(linkage, 12, 8) == (uint64_t)Export(module, "DLLStop"));
    CHECK(Field(linkage, 20, 8) == 0 && Field(linkage, 32, 8) == 0);

    const char* imports = Export(module, "ImportTable");
    /* main writes to offset 4 later, so this check for null has to run before that. */
    CHECK(Field(imports, 0, 4) == 15 && Field(imports, 4, 8) == 0);
    CHECK(Field(imports, 12, 4) == 0 && Field(imports, 16, 8) == 0);
    CHECK(Field(Export(module, "Panels"), 0, 8) == 0);
}

static void CheckProperty(void* gauge) {
    int32_t id, found, units;
    char name[64], kind[16], expected[64], actual[300];
    /* `%*s` skips a column without counting it, so 4 conversions cover five columns. The last one
       takes the rest of the row, spaces included. */
    CHECK(sscanf(line, "%d %63s %15s %*s %63[^\n]", &id, name, kind, expected) == 4);
    const bool isText = strcmp(kind, "text") == 0;

    char* buffer = actual;
    CHECK(SLOT(panel, 5, bool, const char*, int32_t*)(panel, name, &found) && found == id);
    CHECK(SLOT(panel, 6, bool, int32_t, char**)(panel, id, &buffer) && strcmp(actual, name) == 0);
    /* isText counts as 1, so a text property must report -2 and a number -1. */
    CHECK(SLOT(panel, 7, bool, int32_t, int32_t*)(panel, id, &units) && units == -1 - isText);

    const void* wide;
    const char* text;
    double number;
    /* Wide-character reads and writes must be refused for both kinds. */
    CHECK(!SLOT(gauge, 4, bool, int32_t, const void**)(gauge, id, &wide));
    CHECK(!SLOT(gauge, 7, bool, int32_t, const wchar_t*)(gauge, id, L"x"));
    /* Each getter must succeed for its own kind and refuse the other, so the kind decides which
       result may be used below. */
    CHECK(SLOT(gauge, 5, bool, int32_t, const char**)(gauge, id, &text) == isText);
    CHECK(SLOT(gauge, 6, bool, int32_t, double*)(gauge, id, &number) == !isText);
    isText ? sprintf(actual, "\"%s\"", text) : sprintf(actual, "%.10g", number);
    CHECK(strcmp(actual, expected) == 0);
}

static void CheckWrites(void* gauge) {
    const char* text;
    double number;
    CHECK(SLOT(gauge, 9, bool, int32_t, double)(gauge, 2, 3.5));
    CHECK(SLOT(gauge, 6, bool, int32_t, double*)(gauge, 2, &number) && number == 3.5);
    CHECK(SLOT(gauge, 8, bool, int32_t, const char*)(gauge, 30, "VN"));
    CHECK(SLOT(gauge, 5, bool, int32_t, const char**)(gauge, 30, &text) && !strcmp(text, "VN"));
}

int main(int argc, char** argv) {
    CHECK(argc == 4);
    const HMODULE module = LoadLibraryA(argv[1]);
    CHECK(module);
    CheckRecords(module);

    /* This host leaves Panels empty and fills the import table. */
    void* services[77] = {[38] = RefreshVariable, [74] = Register, FindNothing, FindNothing};
    /* Entries without an initializer are null, so a call to any other service would crash this
       host. */
    void* servicesAddress = services;
    memcpy((char*)Export(module, "ImportTable") + 4, &servicesAddress, 8);
    void (*start)(void) = Export(module, "DLLStart");
    void (*stop)(void) = Export(module, "DLLStop");
    start();
    start();
    CHECK(panel && registrations == 1);
    CHECK(SLOT(panel, 0, uint32_t)(panel) == 2 && RELEASE(panel) == 1);
    /* The case differs from that of the registered name, yet the lookup must give the same panel. */
    CHECK(SLOT(panel, 2, void*, const char*)(panel, "VellMora") == panel);
    CHECK(SLOT(panel, 3, uint32_t)(panel) == 0x20001);

    void* aircraft = SLOT(panel, 4, void*, uint32_t)(panel, 0);
    void* gauge = SLOT(aircraft, 3, void*)(aircraft);
    int properties = 1; /* "navigraph" */
    CHECK(table = fopen(argv[2], "r"));
    for (; NextLine(); ++properties) {
        /* Some reads change other properties, so each gets an aircraft of its own. */
        RELEASE(aircraft);
        aircraft = SLOT(panel, 4, void*, uint32_t)(panel, 0);
        CheckProperty(gauge);
    }
    /* The count starts at 1 for a property without a row, so the table must have 490 rows. */
    CHECK(properties == 491);
    CheckWrites(gauge);

    void* createSlots[] = {Declare};
    /* An object starts with a pointer to its slots, so the address of this variable serves as an
       object with Declare in slot 0. */
    void* createParameters = createSlots;
    CHECK(table = freopen(argv[3], "r", table));
    void* drawable = SLOT(gauge, 10, void*, int32_t, void*)(gauge, 1, &createParameters);
    /* A row left over would mean that a parameter was not declared. */
    CHECK(!NextLine());
    CHECK(drawable && SLOT(drawable, 2, uint32_t)(drawable) == 1);

    /* The library is unloaded just after its loader thread has been started. */
    loadGate = 1;
    SLOT(aircraft, 4, void)(aircraft);
    CHECK(RELEASE(aircraft) == 0 && RELEASE(gauge) == 0 && RELEASE(drawable) == 0);
    stop();
    CHECK(!panel && registrations == 2);
    /* FreeLibrary also succeeds while other references hold the module, so the lookup by name is
       what shows that it is gone. */
    CHECK(FreeLibrary(module) && !GetModuleHandleA("Plotwell.dll"));
    /* A thread still running in the unloaded code gets time to crash the host before the success
       line is printed. */
    Sleep(200);

    printf("%d properties are as aircraft expect them\n", properties);
    return 0;
}
