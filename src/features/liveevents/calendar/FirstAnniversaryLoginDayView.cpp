#include "features/liveevents/calendar/FirstAnniversaryLoginDayView.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizedFormat.h"
#include "config/economy/rewards/ItemInfoUtils.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/dailylogin/DailyGiftView.h"
#include "features/liveevents/calendar/ILoginDayLogic.h"
#include "helpers/EnumParseUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace features {

using platform::ui::parts::SetShown;

void FirstAnniversaryLoginDayView::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(wg_canClaim, [this] { ClickClaim(); });
}

void FirstAnniversaryLoginDayView::Init(std::unique_ptr<ILoginDayLogic> logic) { loginDayLogic = std::move(logic); }

void FirstAnniversaryLoginDayView::Show(const config::LoginRewardInfo& row) {
    dayReward = row;
    if (loginDayLogic) loginDayLogic->Init(row);
    Owner().SetActive(true);
    SetShown(wg_canClaim, CanClaim());
    SetShown(wg_claimed, HasClaimed());
    SetShown(wg_today, IsTodayReward());
    platform::ui::parts::SetSprite(sp_bg, row.highlight ? "bg-event" : "bg_7");
    platform::ui::parts::SetText(lb_day, "[b]" + av::LocalizedFormat("SUBSCRIPTION_DAILY", row.day) + "[/b]");
    // The exact type name: a row naming no item type is a content fault.
    const userdata::ItemType type = helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(row.rewardType);
    dailylogin::ShowGift(sp_icon, lb_name, config::ParseItemInfo2(type, row.configId, row.quantity), 75.0f, 5.0f);
}

void FirstAnniversaryLoginDayView::Hide() { Owner().SetActive(false); }

void FirstAnniversaryLoginDayView::ClickClaim() {
    if (CanClaim()) loginDayLogic->Claim();
}

bool FirstAnniversaryLoginDayView::IsTodayReward() const { return loginDayLogic && loginDayLogic->IsTodayReward(); }
bool FirstAnniversaryLoginDayView::CanClaim() const { return loginDayLogic && loginDayLogic->CanClaim(); }
bool FirstAnniversaryLoginDayView::HasClaimed() const { return loginDayLogic && loginDayLogic->HasClaimed(); }

void FirstAnniversaryLoginDayView::Link(FirstAnniversaryLoginDayView& card, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(card.links, fields,
                     {{"sp_icon", &card.sp_icon}, {"sp_bg", &card.sp_bg}, {"lb_day", &card.lb_day}, {"lb_name", &card.lb_name},
                      {"wg_claimed", &card.wg_claimed}, {"wg_canClaim", &card.wg_canClaim}, {"wg_today", &card.wg_today}});
}

}  // namespace features
