#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/notices/ShowPopupNotifyParameter.h"
#include "userdata/records/EventRecords.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {
class ParticleRunAroundFx;
}

namespace dailylogin {

struct DailyLoginClock;
struct OnClaimDailyLoginBonusRewardSuccessSignal;
struct OnClaimDailyLoginRewardSuccessSignal;

// One day of the calendar: its gift, whether it is claimed, can be claimed
// (the tap target) or is the highlighted day. Each time the tile is enabled,
// a moment later (tiles apart, so they do not start together) particles run
// round today's tile and a claimable tile flashes.
class DailyLoginDayView : public platform::inject::View {
public:
    // The wait before the effects, in seconds: the first time, then afterwards.
    static constexpr float kFirstDelayFrom = 1.5f, kFirstDelayTo = 1.8f;
    static constexpr float kLaterDelayFrom = 0.1f, kLaterDelayTo = 0.3f;
    static constexpr int kFlashDepthOffset = 7;
    // The frame the particles run round: the tile's edges, 2 units out.
    static constexpr float kBoundMargin = 2.0f;

    platform::engine::ObjectHandle sp_icon, lb_day, lb_name, wg_claimed, wg_canClaim, wg_now, wg_today, bound;
    dungeon::ControlLinks links;
    // Set by the calendar when it builds its tiles.
    int32_t day = 0;
    std::function<void(int32_t)> claim;

    void Show(const userdata::DailyLoginGift& gift, userdata::DailyLoginData& sheet, const DailyLoginClock& clock);
    void Hide();
    const userdata::DailyLoginGift& Gift() const { return gift; }
    // The first time, makes the run-around and the flash; then runs the one
    // round today's tile and flashes a claimable tile, else stops them.
    void UpdateEffects();

protected:
    void OnViewAwake() override;
    void OnEnable() override;
    // The number of the tile's flash effect.
    virtual int FlashEffect() const;

private:
    userdata::DailyLoginGift gift;
    bool canClaim = false;
    bool today = false;
    bool firstTime = true;
    features::ParticleRunAroundFx* runAround = nullptr;
    platform::engine::ObjectHandle flash;
};

// The weekend days (7, 14, 21, 28): the same tile in its own look and flash.
class DailyLoginWeekendView final : public DailyLoginDayView {
protected:
    int FlashEffect() const override;
};

// The 28-day calendar of the hero's current sheet: the day tiles, the video
// bonus of today's gift and the time to the next UTC day. Closing it (the
// close button or the back key) goes on with the notices that opened it.
class DailyLoginPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DailyLogin/DailyLoginPopup";
    static constexpr float DELAY = 1.0f;
    // Where the weekend tiles go among the day tiles.
    static constexpr int32_t kWeekendPositions[] = {6, 13, 20, 27};
    static constexpr int kBonusEffectDepthOffset = 7;

    platform::engine::ObjectHandle btn_close, btn_bonus, lb_bonus, lb_countdown, dayTable, weekendTable;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "DailyLoginPopup"; }

    void Show(ui::ShowPopupNotifyParameter shown);
    void UpdateData();
    void UpdateButtonBonus();
    void Hide() override;
    void ExecuteBack() override { Hide(); }

    const std::vector<DailyLoginDayView*>& Tiles() const { return all; }

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;
    void AskForBonus();
    void WriteCountdown();
    template <class S, class... Args>
    void Dispatch(Args&&... args);

    std::vector<DailyLoginDayView*> all;
    ui::ShowPopupNotifyParameter parameter{nullptr, nullptr};
    float time = 0.0f;
};

// Redraws the tiles after a claim and the bonus button after a bonus.
class DailyLoginPopupMediator final : public platform::inject::Mediator<DailyLoginPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnClaimDailyLoginRewardSuccessSignal> onClaimed;
    std::shared_ptr<OnClaimDailyLoginBonusRewardSuccessSignal> onBonusClaimed;
    std::vector<std::function<void()>> removals;
};

// Opens the calendar (analytics: the login screen shown and timed).
class ShowDailyLoginPopupCmd final : public ui::ShellShowPopupCmd<ui::ShowPopupNotifyParameter> {
public:
    explicit ShowDailyLoginPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DailyLoginPopup::kTemplatePath; }
    void Execute(ui::ShowPopupNotifyParameter parameter) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterDailyLoginComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dailylogin
