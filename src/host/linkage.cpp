// Apart from the other records, so that code can use the panel services without being a module.
#include "host/module_exports.h"

LinkageRecord Linkage = {.ModuleId = 729, .Start = DLLStart, .Stop = DLLStop, .Version = 0x900};
