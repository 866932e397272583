// The five names that a gauge module exports. Each module defines the two functions; the records
// are the same for both.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#define HOST_CALL __stdcall
#define MODULE_EXPORT  // exports.def names them, undecorated
#else
#define HOST_CALL
#define MODULE_EXPORT __attribute__((visibility("default")))
#endif

// An array of function addresses, indexed by PanelService.
using PanelServiceTable = void* const*;
using ModuleEntry = void(HOST_CALL*)();

#pragma pack(push, 4)
struct ImportEntry {
    int32_t Id;
    PanelServiceTable Table;
};

struct ImportRecord {
    ImportEntry PanelServices;
    ImportEntry End;
};

struct LinkageRecord {
    int32_t ModuleId;
    ModuleEntry Start;
    ModuleEntry Stop;
    uint32_t Flags;
    uint32_t Priority;
    uint32_t Version;
    void* GaugeTable;
};
#pragma pack(pop)

static_assert(offsetof(ImportEntry, Table) == 4);
static_assert(sizeof(ImportRecord) == 2 * (4 + sizeof(void*)));
static_assert(offsetof(LinkageRecord, Start) == 4);
static_assert(offsetof(LinkageRecord, Version) == 12 + 2 * sizeof(void*));
static_assert(sizeof(LinkageRecord) == 16 + 3 * sizeof(void*));

extern "C" {
MODULE_EXPORT void HOST_CALL DLLStart();
MODULE_EXPORT void HOST_CALL DLLStop();
MODULE_EXPORT extern PanelServiceTable Panels;
MODULE_EXPORT extern ImportRecord ImportTable;
MODULE_EXPORT extern LinkageRecord Linkage;
}
