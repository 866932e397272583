/*
 * Binds the server through a function that the SimConnect library in the module folder exports.
 */
#include "simhost/simconnect_server.h"

#include "simhost/shared_library.h"

ISimConnectServer& FindSimConnectServer(const std::filesystem::path& moduleFolder) {
    const SharedLibrary library(moduleFolder / SIMCONNECT_SUBFOLDER / "SimConnect");
    return *reinterpret_cast<ISimConnectServer* (*)()>(library.Find("GetStandInServer"))();
}
