/*
 * Defines the service table pointer, null at first, and the import record.
 */
#include "host/module_exports.h"

PanelServiceTable Panels = nullptr;
ImportRecord ImportTable = {.PanelServices = {.Id = 15}};
