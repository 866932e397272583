#pragma once

#include <filesystem>
#include <string_view>

struct SimulatedFlight {
    double Latitude = 0;
    double Longitude = 0;
    double AltitudeFeet = 0;
    double HeadingDegrees = 0;
    double GroundSpeedKnots = 0;
};

// The simulator's end of the stand-in SimConnect library. As the real one, it sends its client only
// what that has asked for. Each call returns when all that it caused has been dispatched.
class ISimConnectServer {
public:
    virtual bool HasClient() const = 0;

    virtual void StartSimulation() = 0;
    virtual void Quit() = 0;

    // What the nearest station answers from now on.
    virtual void SetObservation(std::string_view metar) = 0;
    virtual void SendAircraftData(const SimulatedFlight& flight) = 0;

    // The client's calls with their arguments, one to a line.
    virtual std::string_view CallLog() const = 0;

protected:
    ~ISimConnectServer() = default;
};

// The server inside the library that modules in that folder bind. Throws when there is none.
ISimConnectServer& FindSimConnectServer(const std::filesystem::path& moduleFolder);
