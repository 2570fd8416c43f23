#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Camera;
class ComponentRegistry;
}  // namespace platform::engine

namespace ui {

// Screen ratios (width / height in single precision) to designer values, in
// the order they were put in.
using RatioMap = std::vector<std::pair<float, float>>;

// The value of the ratio nearest the aspect; an equal distance keeps the
// earlier entry; 1 for an empty map.
float PickNearestRatio(const RatioMap& map, float aspect);

// Puts the (ratio, value) pairs into the map in order: a new ratio is added
// at the end, a known one takes the new value and keeps its place.
void PutRatios(RatioMap& map, std::initializer_list<std::pair<float, float>> entries);

// The designer's value per screen ratio (each 1 unless the template sets
// it): when it starts and on every ExecuteScale, the value of the ratio
// nearest the screen's aspect is applied.
class ScreenRatioComponent : public platform::engine::Component {
public:
    float screen4_3 = 1.0f;
    float screen3_2 = 1.0f;
    float screen16_9 = 1.0f;
    float screen17_10 = 1.0f;
    float screen5_3 = 1.0f;
    float screen16_10 = 1.0f;
    float screen37_18 = 1.0f;
    RatioMap map;

    void AutoScale();
    virtual void ExecuteScale() { AutoScale(); }

protected:
    void Start() override { AutoScale(); }
    // The seven ratios in the order they go into the map.
    virtual void PutEntries();
    virtual void Apply(float value) = 0;
};

// Sets the orthographic size of the camera on its object, from seven ratios.
class CustomCameraSizeWithScreen final : public ScreenRatioComponent {
protected:
    void Apply(float value) override;
};

// Sets its object's uniform scale, from nine ratios: the seven and two
// longer phones.
class CustomScaleWithScreen final : public ScreenRatioComponent {
public:
    float screen39_18 = 1.0f;
    float screen20_9 = 1.0f;

protected:
    void PutEntries() override;
    void Apply(float value) override;
};

// A label's font size per language; -1 (or 0) leaves the label's own.
class CustomFontSize : public platform::engine::Component {
public:
    static constexpr std::array<std::string_view, 15> kLanguages{
        "English", "Russian", "Portuguese", "Vietnamese", "German", "Spanish", "French", "Italian",
        "Japanese", "Indonesian", "Thai", "Korean", "Filipino", "ChineseSimplified", "ChineseTraditional"};

    // In the order of kLanguages.
    std::array<int, 15> sizes{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // The size for the current language; -1 for a language without a field.
    int GetFontSize() const;

protected:
    void Start() override;
};

// Keeps the camera on its object in the play state's list of cameras while
// it exists.
class CameraCacheComponent : public platform::engine::Component {
public:
    platform::engine::Camera* camera = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Lets the template's events show or hide its object.
class SetObjectActive : public platform::engine::Component {
public:
    void SetActive();
    void DeActive();
};

// Lets templates name the five: the ratio fields and the language fields as
// numbers.
void RegisterScreenAdaptationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace ui
