#pragma once

#include <optional>
#include <string>

#include "simhost/simulator.h"

// An XML gauge of the loaded aircraft, which reaches one module's properties by name. An unknown
// name or a value of the wrong kind throws.
class Gauge {
public:
    explicit Gauge(Simulator& simulator, const std::string& callbackName = "vellmora");

    void Set(const std::string& property, double value);
    void Set(const std::string& property, const std::string& text);
    double Number(const std::string& property);
    std::string Text(const std::string& property);

    bool IsText(const std::string& property);
    int32_t Id(const std::string& property);
    std::optional<int32_t> FindId(const std::string& property);
    IGaugeCCallback& Callback() { return *callback_; }
    const std::string& CallbackName() const { return callbackName_; }

private:
    std::string callbackName_;
    HostRef<IPanelCCallback> panel_;
    HostRef<IGaugeCCallback> callback_;
};
