#pragma once

#include <memory>

#include "config/liveops/EventRows.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

class ILoginDayLogic;

// One day card of a login calendar: its reward, whether it is claimed or
// can be claimed (the tap target), the highlighted background of a
// highlighted row and the mark of today's card. What the card may do comes
// from the day logic its calendar gives it. Each time the card is enabled,
// a moment later (cards apart, so they do not flash together) its particles
// play while it can be claimed.
class FirstAnniversaryLoginDayView : public platform::inject::View {
public:
    // The wait before the particles, in hundredths of a second: the first
    // time, then afterwards.
    static constexpr int kFirstDelayFrom = 50, kFirstDelayTo = 99;
    static constexpr int kLaterDelayFrom = 10, kLaterDelayTo = 29;
    static constexpr int kParticlesDepthOffset = 7;

    platform::engine::ObjectHandle sp_icon, sp_bg, lb_day, lb_name, wg_claimed, wg_canClaim, wg_today;
    dungeon::ControlLinks links;

    void Init(std::unique_ptr<ILoginDayLogic> logic);
    // Throws the parse error for a row whose type names no item type.
    void Show(const config::LoginRewardInfo& row);
    void Hide();
    void ClickClaim();

    bool IsTodayReward() const;
    bool CanClaim() const;
    bool HasClaimed() const;
    const config::LoginRewardInfo& DayReward() const { return dayReward; }
    // The first time, makes the card's particle effect; then plays its
    // particles while the card can be claimed, else stops them.
    void UpdateParticles();

    static void Link(FirstAnniversaryLoginDayView& card, const platform::engine::ComponentFields& fields);

protected:
    void OnViewAwake() override;
    void OnEnable() override;

private:
    config::LoginRewardInfo dayReward;
    std::unique_ptr<ILoginDayLogic> loginDayLogic;
    platform::engine::ObjectHandle particleSystem;
    bool firstTime = true;
};

}  // namespace features
