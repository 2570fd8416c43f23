#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::ui {
class Widget;
}

namespace dungeon {

// The red vignette around the battle screen (made from
// "GUIPrefabs/Dungeon/WarningMask"): one pulse when the hero loses health,
// and a steady pulsing while the hero is below 30 % health and the warning is
// enabled. The quad is a full-screen widget whose tint is the mask's colour;
// its opacity follows the curve over each pulse. Follows scaled frame time.
class WarningMaskView final : public platform::inject::View {
public:
    static constexpr float HP_THRESHOLD = 0.3f;

    // Designer values: the quad, the opacity over a pulse's normalised time,
    // the seconds of a hurt pulse and of a low-health pulse, and the factor
    // of the low-health pulses' opacity.
    platform::engine::ObjectHandle rend;
    platform::tween::KeyframeCurve curve = platform::tween::KeyframeCurve::Linear();
    float duration = 1.0f;
    float loopCircle = 1.0f;
    float loopAlpha = 1.0f;
    ControlLinks links;

    // Low-health pulsing may run.
    bool enable = true;

    void Init();
    // On every change of the hero's health, as a share of its maximum.
    void Play(float percent);
    void SetEnable(bool value) { enable = value; }
    // Shows or hides the quad.
    void SetActive(bool value);
    void ActivateLoop();
    void DeactivateLoop();
    // Ends a hurt pulse; the quad stays only while pulsing is on.
    void Stop();
    // Stretches the quad over the screen's width.
    void Scale();

    bool IsPlaying() const { return isPlaying; }
    bool IsLooping() const { return isLooping; }
    float PrevPercent() const { return prevPercent; }
    bool IsShown() const;
    // The quad's colour now.
    platform::engine::Color MaskColor() const;

private:
    void Start() override { Scale(); }
    void Update(float deltaTime) override;
    void Advance(float deltaTime, float length, float factor);
    platform::ui::Widget* Quad() const;

    float prevPercent = 1.0f;
    float curTime = 0.0f;
    bool isPlaying = false;
    bool isLooping = false;
    platform::engine::Color c{};
};

}  // namespace dungeon
