#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/tween/KeyframeCurve.h"

namespace dungeon {

class ProgressBarTwoColor;
struct DungeonWinParameter;

// The win popup's hero section: name, battle time, damage taken, souls and
// bonus souls, the double-experience badge, and the experience bar, which
// fills the run's experience in the first colour and the bonus experience
// in the second, level by level, with a banner, a sound and an effect at the
// hero for every level gained.
class DungeonWinUserInfoContainer final : public platform::engine::Component {
public:
    // One animation of the bar from one fractional level to another: after
    // its delay it fills each level it crosses from where it stands to the
    // end (a second a level, in 20 ms steps), announcing each new level, and
    // then fills to the final fraction; at the hero's maximum level it fills
    // the bar to the end instead.
    class ExpBar {
    public:
        static constexpr float TWEEN_DELTA_TIME = 0.02f;

        struct Callbacks {
            std::function<void(int32_t level)> onLevelUp;
            std::function<void(float fraction)> updateProgress;
            std::function<void()> finishl;
            // At the start of every fill.
            std::function<void()> onFill;
        };

        ExpBar(float from, float to, float startDelay, int32_t maxLevel, Callbacks callbacks);

        void Advance(float deltaTime);
        bool Finished() const { return finished; }

        float duration = 1.0f;

    private:
        void NextSegment();
        void StartFill(float target);
        void EndFill();

        int32_t levelTo;
        float fractionTo;
        int32_t maxLevel;
        Callbacks callbacks;
        float delay;
        int32_t level;
        float exp;
        bool started = false;
        bool filling = false;
        bool reachedEnd = false;
        bool finished = false;
        float value = 0.0f;
        float target = 0.0f;
        float step = 0.0f;
        float sinceStep = 0.0f;
    };

    static constexpr const char* kSoulBonusPrefix = "+  ";
    static constexpr float kTotalBarDelay = 0.2f;
    static constexpr float kSoulCountUpLength = 1.0f;

    platform::engine::ObjectHandle lb_level;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle expBar;
    platform::engine::ObjectHandle expPercent;
    platform::engine::ObjectHandle lb_battleTime;
    platform::engine::ObjectHandle lb_damageTaken;
    platform::engine::ObjectHandle lb_soul;
    platform::engine::ObjectHandle lb_soulBonus;
    platform::engine::ObjectHandle soulBonusContainer;
    platform::engine::ObjectHandle tweenLevelUp;
    platform::engine::ObjectHandle wg_doubleExp;
    platform::engine::ObjectHandle TweenPosition;
    platform::tween::KeyframeCurve tweenBonusExpFromWatchVod = platform::tween::KeyframeCurve::Linear();
    ControlLinks links;

    // Ties the parts (the popup may ask before the section woke) and
    // keeps the services.
    void Init(const WinScreenServices& services);
    void Show(std::shared_ptr<DungeonWinParameter> parameter);
    void Hide();
    // The watch-video experience; onDone runs when the bar has filled it.
    void AddBonusExp(int32_t exp, std::function<void()> onDone);
    void AddBonusSoul(int32_t soul);
    void ShowLevel(int32_t level);
    void ShowExp(float fraction);
    void PlayEffectLevelUp();

    int32_t LevelShown() const { return lv; }
    float BaseProgress() const { return baseProgress; }
    bool IsAnimating() const { return bar.has_value() || soulCountUp.has_value(); }

private:
    struct SoulCountUp {
        int32_t soul;
        float step;
        float t = 0.0f;
    };

    void Awake() override { links.Resolve(Owner()); }
    void Update(float deltaTime) override;
    float Progress(int32_t totalExp) const;
    ProgressBarTwoColor* Bar() const;
    void PlayBaseBar();
    void PlayTotalBar(float from, float to, std::function<void()> onDone);
    void ShowSoulBonus(int32_t shown);
    int32_t MaxLevel() const;

    WinScreenServices services;
    std::shared_ptr<DungeonWinParameter> parameter;
    std::optional<ExpBar> bar;
    // The bar to play when the current one has finished.
    std::function<void()> afterBar;
    std::optional<SoulCountUp> soulCountUp;
    float baseProgress = 0.0f;
    int32_t lv = 0;
};

}  // namespace dungeon
