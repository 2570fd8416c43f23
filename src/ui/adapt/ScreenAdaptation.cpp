/*
 * Fits scene objects to the shape of the screen and to the player's language. A ratio component
 * refills its map from its own fields, picks the value whose ratio lies nearest the screen's
 * aspect and hands it to the virtual Apply, which sets a camera size or a scale. The font
 * component looks its size up by language name, and the camera component enters its camera in the
 * shared GameStaticData and takes it out again. The registration at the end fills these fields
 * from template data.
 */
#include "ui/adapt/ScreenAdaptation.h"

#include <cmath>
#include <exception>

#include "av/localization/Localization.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/utils/ScreenUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "services/state/GameStaticData.h"

namespace ui {

namespace {

// The ratio keys, single-precision width over height.
constexpr float k5_3 = 5.0f / 3.0f;
constexpr float k16_10 = 16.0f / 10.0f;
constexpr float k3_2 = 3.0f / 2.0f;
constexpr float k4_3 = 4.0f / 3.0f;
constexpr float k16_9 = 16.0f / 9.0f;
constexpr float k17_10 = 17.0f / 10.0f;
constexpr float k37_18 = 37.0f / 18.0f;
constexpr float k39_18 = 39.0f / 18.0f;
constexpr float k20_9 = 20.0f / 9.0f;

// Each pair joins a template field name to a pointer to the member it fills, so the loop writes
// straight into the component. Only the seven shared ratios are read here; the two extra ones of
// CustomScaleWithScreen are read in its own registration.
void ReadRatioFields(const platform::engine::ComponentFields& fields, ScreenRatioComponent& adapt) {
    for (auto [name, field] : {std::pair{"screen4_3", &adapt.screen4_3}, std::pair{"screen3_2", &adapt.screen3_2},
                               std::pair{"screen16_9", &adapt.screen16_9}, std::pair{"screen17_10", &adapt.screen17_10},
                               std::pair{"screen5_3", &adapt.screen5_3}, std::pair{"screen16_10", &adapt.screen16_10},
                               std::pair{"screen37_18", &adapt.screen37_18}})
        *field = fields.Float(name, 1.0f);
}

}  // namespace

float PickNearestRatio(const RatioMap& map, float aspect) {
    // Wider than any distance a ratio can have; in single precision, as the
    // keys are.
    float bestDistance = 2147483648.0f;
    float chosen = 1.0f;
    for (const auto& [key, value] : map) {
        const float distance = std::fabs(key - aspect);
        // An aspect of 1.72 lies 0.02 from 17/10, 0.053 from 5/3 and 0.058 from 16/9, so
        // screen17_10 wins. A NaN aspect fails every comparison and leaves the result at 1.
        if (distance < bestDistance) {
            bestDistance = distance;
            chosen = value;
        }
    }
    return chosen;
}

void PutRatios(RatioMap& map, std::initializer_list<std::pair<float, float>> entries) {
    for (const auto& entry : entries) {
        bool known = false;
        for (auto& held : map) {
            // Exact float equality is enough here, because the callers in this file pass the same
            // ratio constants each time.
            if (held.first == entry.first) {
                held.second = entry.second;
                known = true;
            }
        }
        if (!known) map.push_back(entry);
    }
}

void ScreenRatioComponent::AutoScale() {
    PutEntries();
    Apply(PickNearestRatio(map, helpers::Utils::GetAspect()));
}

void ScreenRatioComponent::PutEntries() {
    // Runs on every AutoScale, so a field changed since the last run takes effect; the map does
    // not grow, as later runs only overwrite the values.
    PutRatios(map, {{k5_3, screen5_3}, {k16_10, screen16_10}, {k3_2, screen3_2}, {k4_3, screen4_3},
                    {k16_9, screen16_9}, {k17_10, screen17_10}, {k37_18, screen37_18}});
}

void CustomCameraSizeWithScreen::Apply(float value) {
    if (auto* camera = Owner().GetComponent<platform::engine::Camera>()) camera->SetOrthographicSize(value);
}

void CustomScaleWithScreen::PutEntries() {
    // At 2400x1080 the aspect is 20/9, so this component takes screen20_9, where the seven ratios
    // alone would give screen37_18. A ratio the template leaves unset still competes, with the
    // value 1.
    ScreenRatioComponent::PutEntries();
    PutRatios(map, {{k39_18, screen39_18}, {k20_9, screen20_9}});
}

void CustomScaleWithScreen::Apply(float value) { Owner().GetTransform().SetLocalScale({value, value, value}); }

int CustomFontSize::GetFontSize() const {
    try {
        const auto localization = core::Service::Get<av::Localization>();
        if (!localization) return -1;
        const std::string& language = localization->CurrentLanguage();
        // The position in kLanguages is also the index into sizes, so both must keep one order:
        // "Japanese" reads sizes[8].
        for (std::size_t i = 0; i < kLanguages.size(); ++i)
            if (kLanguages[i] == language) return sizes[i];
        return -1;
    } catch (const std::exception& error) {
        // A failed lookup is logged and ends as -1, so Start leaves the label's size alone instead
        // of passing the exception on.
        core::DLog::LogError(error.what());
        return -1;
    }
}

void CustomFontSize::Start() {
    auto* label = Owner().GetComponent<platform::ui::Label>();
    if (label == nullptr) return;
    const int size = GetFontSize();
    if (size > 0) label->fontSize = size;
}

void CameraCacheComponent::Awake() {
    camera = Owner().GetComponent<platform::engine::Camera>();
    if (const auto playState = core::Service::Get<app::GameStaticData>()) playState->CacheCamera(camera);
}

void CameraCacheComponent::OnDestroy() {
    // Uses the pointer stored by Awake, so the camera taken out is the one that was put in. The
    // service is fetched afresh, since it may be gone by now.
    if (const auto playState = core::Service::Get<app::GameStaticData>()) playState->RemoveCacheCamera(camera);
}

void SetObjectActive::SetActive() { Owner().SetActive(true); }

void SetObjectActive::DeActive() { Owner().SetActive(false); }

void RegisterScreenAdaptationComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CustomCameraSizeWithScreen", [](SceneObject& object, const ComponentFields& fields) {
        ReadRatioFields(fields, object.AddComponent<CustomCameraSizeWithScreen>());
    });
    registry.Register("CustomScaleWithScreen", [](SceneObject& object, const ComponentFields& fields) {
        auto& adapt = object.AddComponent<CustomScaleWithScreen>();
        ReadRatioFields(fields, adapt);
        adapt.screen39_18 = fields.Float("screen39_18", 1.0f);
        adapt.screen20_9 = fields.Float("screen20_9", 1.0f);
    });
    registry.Register("CustomFontSize", [](SceneObject& object, const ComponentFields& fields) {
        auto& font = object.AddComponent<CustomFontSize>();
        // The language name is itself the field name: a template field "German" of 28 goes into
        // sizes[4], and a language without a field gets -1.
        for (std::size_t i = 0; i < CustomFontSize::kLanguages.size(); ++i)
            font.sizes[i] = fields.Int(CustomFontSize::kLanguages[i], -1);
    });
    registry.Register("CameraCacheComponent",
                      [](SceneObject& object, const ComponentFields&) { object.AddComponent<CameraCacheComponent>(); });
    registry.Register("SetObjectActive",
                      [](SceneObject& object, const ComponentFields&) { object.AddComponent<SetObjectActive>(); });
}

}  // namespace ui
