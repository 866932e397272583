#pragma once

namespace nimbrel {

// A function of the simulator's SimConnect library, or null when there is no such library. Once
// loaded, the library stays: it is still on the stack when it tells the module to quit.
void* FindSimConnectFunction(const char* name);

}  // namespace nimbrel
