#pragma once

#include <memory>
#include <vector>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/death/DeathScreenServices.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::ui {
class Label;
class Widget;
}  // namespace platform::ui

namespace dungeon {

class DungeonLoseGuideView;

// The popup that ends a lost run: the battle darkens, the title (you died,
// or mission failed after a time-out) fades and slides in with its outline
// closing in, the guide of ways to grow stronger fades in, and once all of
// that has played the touch hint shows. A tap anywhere (live from the start)
// or the back key leaves through the battle mode's exit. When the loss
// offers it, a button spends a video point to keep the run's stamina and
// boost items. In the hell difficulty the death-penalty notices follow.
class DungeonLosePopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonLosePopup";

    // One entrance animation, advanced by the frame time until it finishes.
    class ITweenController {
    public:
        virtual ~ITweenController() = default;
        virtual void Update(float deltaTime) = 0;
        virtual bool IsFinish() const = 0;
    };

    // Fades a widget in along its curve: alpha = curve(time / DURATION) x
    // MAX_ALHA, sampled before the time advances.
    class TweenMaskController : public ITweenController {
    public:
        TweenMaskController(platform::ui::Widget* mask, platform::tween::KeyframeCurve animationCurve, float duration,
                            float maxAlpha);
        void Update(float deltaTime) override;
        bool IsFinish() const override { return time >= DURATION; }

        platform::ui::Widget* mask;
        platform::tween::KeyframeCurve animationCurve;
        float time = 0.0f;
        float DURATION = 0.4f;
        float MAX_ALHA = 0.6f;
    };

    // The same fade on the guide's container.
    class TweenContainerController final : public TweenMaskController {
    public:
        using TweenMaskController::TweenMaskController;
    };

    // The title: over POSITION_DURATION it fades in and slides from
    // START_POSITION_X to 0; over SHADOW_DURATION its outline closes in from
    // SHADOW_X and fades up to 0.7. It counts as finished once DURATION has
    // passed (strictly).
    class TweenTextController final : public ITweenController {
    public:
        TweenTextController(platform::ui::Label* label, platform::tween::KeyframeCurve animationCurve, float duration,
                            float startPositionX, float positionDuration, float shadowX, float shadowDuration);
        void Update(float deltaTime) override;
        bool IsFinish() const override { return time > DURATION; }
        // Where the outline sits beside the text after the last update.
        platform::engine::Vector2 ShadowOffset() const { return shadowOffset; }

        platform::ui::Label* label;
        platform::tween::KeyframeCurve animationCurve;
        float DURATION = 0.5f;
        float POSITION_DURATION = 0.3f;
        float time = 0.0f;
        float START_POSITION_X = 15.0f;
        float SHADOW_X = -25.0f;
        float SHADOW_DURATION = 0.5f;

    private:
        platform::engine::Vector2 shadowOffset{};
    };

    // Designer values.
    platform::engine::ObjectHandle mask;
    float tweenMaskDuration = 0.4f;
    float tweenMaskMaxAlpha = 0.6f;
    platform::tween::KeyframeCurve maskAnimation;
    platform::engine::ObjectHandle lb_text;
    float tweenTextDuration = 0.5f;
    float textStartPositionX = 15.0f;
    float textShadowX = 25.0f;
    float positionTweenDuration = 0.3f;
    float shadowTweenDuration = 0.3f;
    platform::tween::KeyframeCurve textAnimation;
    platform::engine::ObjectHandle lb_touch;
    platform::engine::ObjectHandle guideView;
    platform::engine::ObjectHandle guideContainer;
    float tweenGuideDuration = 0.4f;
    float tweenGuideMaxAlpha = 1.0f;
    platform::tween::KeyframeCurve guideAnimation;
    platform::engine::ObjectHandle clickObject;
    platform::engine::ObjectHandle btn_protect;
    platform::engine::ObjectHandle lb_tip;
    platform::engine::ObjectHandle gridButton;
    platform::engine::ObjectHandle lb_time;
    ControlLinks links;

    void Show(ShowDungeonLosePopupParameters parameters);
    void ClickObject();
    void ClickProtect();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { ClickObject(); }

    const ShowDungeonLosePopupParameters& Parameters() const { return parameters; }
    bool IsFinish() const { return isFinish; }
    bool EnableClick() const { return enableClick; }
    const std::vector<std::unique_ptr<ITweenController>>& Tweens() const { return tween; }

private:
    void OnPopupAwake() override;
    void Update(float deltaTime) override;
    void StartEntrance();
    void ShowDeathPenaltyNotice();
    void SetTipShown(bool shown);
    DungeonLoseGuideView* Guide() const;

    DeathScreenServices services;
    ShowDungeonLosePopupParameters parameters;
    std::vector<std::unique_ptr<ITweenController>> tween;
    bool isFinish = false;
    bool enableClick = false;
};

}  // namespace dungeon
