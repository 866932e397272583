#pragma once

#include <map>
#include <string>
#include <variant>

#include "simhost/gauge.h"
#include "simhost/surface.h"

// A custom-draw element that a gauge has placed, with the drawing parameters that the gauge sets.
// An unknown name or a value of the wrong kind throws.
class Element final : public IDrawParameters, private ICreateParameters {
public:
    Element(Gauge& gauge, const std::string& name, DrawSize size);

    // An integer takes the number's low 32 bits, so a colour may be written as 0xFF00FF00.
    void Set(const std::string& parameter, double value);
    void Set(const std::string& parameter, const std::string& text);
    bool IsText(const std::string& parameter) const;
    void SetScale(double x, double y);

    // The host's Update and Draw of one frame. True when the element painted.
    bool Frame();
    int32_t PaintCount() const { return paintCount_; }

    IGaugeCDrawable& Drawable() { return *drawable_; }
    Surface& Screen() { return *surface_; }

    bool GetFlag(int32_t, bool*) override { return false; }
    bool GetInteger(int32_t id, int32_t* value) override;
    bool GetNumber(int32_t id, double* value) override;
    bool GetText(int32_t id, const char** value) override;
    double GetScaleX() override { return scaleX_; }
    double GetScaleY() override { return scaleY_; }

private:
    struct Declaration {
        int32_t Id;
        ParameterType Type;
    };

    bool Declare(const char* name, int32_t id, ParameterType type) override;
    const Declaration& Declared(const std::string& parameter) const;

    template <typename Value>
    const Value* Find(int32_t id) const;

    std::map<std::string, Declaration> declarations_;
    std::map<int32_t, std::variant<int32_t, double, std::string>> values_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    DrawSize size_;
    std::unique_ptr<Surface> surface_;
    HostRef<IGaugeCDrawable> drawable_;
    int32_t paintCount_ = 0;
};
