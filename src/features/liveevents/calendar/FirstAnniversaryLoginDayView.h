#pragma once

#include <memory>

#include "config/liveops/EventRows.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

class ILoginDayLogic;

// One day card of a login calendar: its reward, whether it is claimed or
// can be claimed (the tap target), the highlighted background of a
// highlighted row and the mark of today's card. What the card may do comes
// from the day logic its calendar gives it.
class FirstAnniversaryLoginDayView : public platform::engine::Component {
public:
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

    static void Link(FirstAnniversaryLoginDayView& card, const platform::engine::ComponentFields& fields);

protected:
    void Awake() override;

private:
    config::LoginRewardInfo dayReward;
    std::unique_ptr<ILoginDayLogic> loginDayLogic;
};

}  // namespace features
