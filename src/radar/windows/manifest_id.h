#pragma once

// Windows itself acts on the manifests numbered up to 16, and refuses to load a module when one of
// those names an assembly that is not installed.
#define SIMCONNECT_MANIFEST_ID 17
