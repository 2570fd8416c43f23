/*
 * Runs the popup that offers three video rewards a day. Opening it deals the table's rewards to
 * the rows by their watchCount and then paints each row from the hero's saved claim times, so that
 * one row at most takes a press. That press leads through a confirm question to the claim signal,
 * and the success signal brings back a repaint without refilling the rows. Claim times are only
 * read here, never written, so the look of a row always follows the saved record. The badge asks
 * the same availability question as the popup.
 */
#include "features/dailylogin/DailyRewardPopup.h"

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/dailylogin/DailyGiftView.h"
#include "features/dailylogin/DailyLoginSignals.h"
#include "features/dailylogin/DailyRewardRows.h"
#include "features/equipment/BinderSignals.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/state/PlayState.h"
#include "ui/badges/BadgeComponents.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace dailylogin {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::SetTextColor;

std::string Localized(const char* key) { return av::LocalizationText::GetString(key, true); }

// Null without a binder, without a bound hero inventory or while the inventory has no hero, so
// callers need to test only this one pointer.
userdata::MainCharacterData* HeroOf(const platform::inject::InjectionBinder* binder) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    return heroes ? heroes->GetMainCharacterData() : nullptr;
}

}  // namespace

// Activates the object first, which undoes an earlier Hide when the row is filled again with more
// rewards than before.
void DailyRewardItemView::Show(const config::DailyRewardInfo& info) {
    Owner().SetActive(true);
    ShowGift(sp_icon, lb_name, info.ParseToItemInfo(), 56.0f, 4.0f);
}

void DailyRewardItemView::SetClaimMark(bool on) { SetShown(wg_claimMark, on); }

void DailyRewardItemView::SetTick(bool on) { SetShown(wg_tick, on); }

void DailyRewardItemView::Hide() { Owner().SetActive(false); }

void DailyRewardRowView::Awake() {
    links.Resolve(Owner());
    // canClaim and infos are read at the moment of the press, so the button needs no rewiring when
    // the row changes state; a press on a waiting or claimed row does nothing.
    OnClick(btn_watch, [this] {
        if (canClaim && watch) watch(rowIndex, infos);
    });
}

// Looks the views up afresh on each call and leaves out handles without the component, so
// positions can shift: with three handles and the second one empty, the third view sits at index 1
// and shows the second reward.
std::vector<DailyRewardItemView*> DailyRewardRowView::Items() const {
    std::vector<DailyRewardItemView*> views;
    for (const auto& item : items)
        if (auto* view = platform::ui::parts::ComponentOf<DailyRewardItemView>(item)) views.push_back(view);
    return views;
}

void DailyRewardRowView::Init(std::vector<config::DailyRewardInfo> shown, int32_t index) {
    // The parameter is moved from here on, so the loop below has to read the member.
    infos = std::move(shown);
    rowIndex = index;
    const std::vector<DailyRewardItemView*> views = Items();
    // Two rewards over three views fill the first two and hide the third. Rewards beyond the last
    // view are not shown but stay in infos, which the watch button hands on whole.
    for (size_t i = 0; i < views.size(); ++i) {
        if (i < infos.size())
            views[i]->Show(infos[i]);
        else
            views[i]->Hide();
    }
}

// The row stays on screen, greyed and deaf to presses. It is also the base look that UpdateData
// lays down before Show or Claimed.
void DailyRewardRowView::Hide(bool claimed) {
    canClaim = false;
    SetTextColor(lb_title, disableColor);
    SetTextColor(lb_watch, disableColor);
    SetText(lb_watch, Localized(claimed ? "CLAIMED" : "WATCH_ADS"));
    SetSprite(sp_watch, "ads_icon_disable");
    for (DailyRewardItemView* view : Items()) {
        view->SetClaimMark(true);
        view->SetTick(claimed);
    }
}

// Resets everything Hide sets, from colours to ticks, because a waiting row can become the
// available one while the popup stays open.
void DailyRewardRowView::Show() {
    canClaim = true;
    SetTextColor(lb_title, enableColor);
    SetTextColor(lb_watch, enableColor);
    SetText(lb_watch, Localized("WATCH_ADS"));
    SetSprite(sp_watch, "ads_icon");
    for (DailyRewardItemView* view : Items()) {
        view->SetClaimMark(false);
        view->SetTick(false);
    }
}

// Changes only the text and the ticks. The grey colours, the disabled sprite and the claim marks
// come from a Hide made just before; called straight after Show it would leave the row bright.
void DailyRewardRowView::Claimed() {
    canClaim = false;
    SetText(lb_watch, Localized("CLAIMED"));
    for (DailyRewardItemView* view : Items()) view->SetTick(true);
}

// Rows count from 1, as watchCount does, hence the shift by one. The range test must come before
// the array is read, and raising kVideoRowCount needs another handle in the array.
DailyRewardRowView* DailyRewardPopup::Row(int32_t index) const {
    const platform::engine::ObjectHandle* rows[] = {&row1, &row2, &row3};
    if (index < 1 || index > kVideoRowCount) return nullptr;
    return platform::ui::parts::ComponentOf<DailyRewardRowView>(*rows[index - 1]);
}

void DailyRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    OnClick(btn_close, [this] { Hide(); });
    // The callback is set once and survives refilling, since Init replaces only the rewards and
    // the number of the row.
    for (int32_t index = 1; index <= kVideoRowCount; ++index)
        if (DailyRewardRowView* row = Row(index))
            row->watch = [this](int32_t rowIndex, const std::vector<config::DailyRewardInfo>& infos) { AskToWatch(rowIndex, infos); };
}

// The popup is activated before the table is looked up, so without a table it is open with its
// rows neither filled nor repainted.
void DailyRewardPopup::Show() {
    Owner().SetActive(true);
    const auto configs = app::PlayState()->GetConfigManager();
    const auto table = configs ? configs->GetConfig<config::DailyLoginConfig>() : nullptr;
    if (!table) {
        core::DLog::LogError("The daily rewards have no table to show");
        return;
    }
    // With watch counts 1, 1 and 2 in the table, row 1 gets two rewards, row 2 gets one and row 3
    // an empty list, which hides all its items. A count outside 1 to 3 lands in no row.
    for (int32_t index = 1; index <= kVideoRowCount; ++index) {
        std::vector<config::DailyRewardInfo> infos;
        for (const config::DailyRewardInfo& info : table->GetDailyRewardInfos())
            if (info.watchCount == index) infos.push_back(info);
        if (DailyRewardRowView* row = Row(index)) row->Init(std::move(infos), index);
    }
    // Init leaves canClaim and the colours alone, so a reopened popup would keep its earlier state
    // without this call.
    UpdateData();
}

void DailyRewardPopup::UpdateData() {
    userdata::MainCharacterData* hero = HeroOf(features::ViewBinder(*this));
    if (hero == nullptr) return;
    // Asked once before the loop, so that all rows are painted for the same moment.
    const int32_t available = AvailableRow(hero->GetFreeEquipmentData(), helpers::TimeUtils::CurrentTimeInSecond());
    for (int32_t index = 1; index <= kVideoRowCount; ++index) {
        DailyRewardRowView* row = Row(index);
        if (row == nullptr) continue;
        // With row 2 available, row 1 turns claimed, row 2 opens and row 3 keeps this waiting
        // look; with 0, all three turn claimed.
        row->Hide(false);
        if (index == available)
            row->Show();
        else if (available == 0 || index < available)
            row->Claimed();
    }
}

void DailyRewardPopup::AskToWatch(int32_t rowIndex, const std::vector<config::DailyRewardInfo>& infos) {
    const platform::inject::InjectionBinder* binder = features::ViewBinder(*this);
    const auto confirm = binder ? binder->TryGet<dungeon::ShowConfirmPopupSignal>() : nullptr;
    const auto claim = binder ? binder->TryGet<ClaimDailyRewardSignal>() : nullptr;
    // Both signals are needed before the question is asked, so the player never confirms something
    // that could not be passed on.
    if (!confirm || !claim) return;
    dungeon::ShowConfirmPopupParameter parameter;
    parameter.content = Localized("DAILYLOGIN_WATCH_ADS_BONUS_REWARD");
    parameter.btnLefttext = Localized("BTN_NO");
    parameter.btnRightText = Localized("BTN_WATCH");
    parameter.enableClose = false;
    parameter.enableBack = true;
    // The action owns a copy of the rewards and a share of the signal, so it does not depend on
    // the row still holding the same list when the player answers.
    parameter.btnRightAction = [claim, rowIndex, infos] { claim->Dispatch(rowIndex, infos); };
    confirm->Dispatch(std::move(parameter));
}

void DailyRewardPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimDailyRewardSuccessSignal>();
}

void DailyRewardPopupMediator::OnRegister() {
    if (!onClaimed) return;
    DailyRewardPopup& view = GetView();
    // The listener refers to the view directly, so it has to be removed before the view goes;
    // removal keeps the signal and the handle together for that.
    const core::ListenerHandle handle = onClaimed->AddListener([&view] { view.UpdateData(); });
    removal = [signal = onClaimed, handle] { signal->RemoveListener(handle); };
}

// removal is empty when no signal was bound, and clearing it makes a second call do nothing.
void DailyRewardPopupMediator::OnRemove() {
    if (removal) removal();
    removal = nullptr;
}

bool DailyRewardNotify::IsNotify() {
    userdata::MainCharacterData* hero = HeroOf(Binder());
    return hero != nullptr && AvailableRow(hero->GetFreeEquipmentData(), helpers::TimeUtils::CurrentTimeInSecond()) != 0;
}

void RegisterDailyRewardComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("DailyRewardPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<DailyRewardPopup>();
        dungeon::LinkAll(p.links, fields, {{"btn_close", &p.btn_close}, {"row1", &p.row1}, {"row2", &p.row2}, {"row3", &p.row3}});
        p.smoothTween = fields.Bool("smoothTween", false);
    });
    registry.Register("DailyVideoRewardRowView", [](SceneObject& object, const ComponentFields& fields) {
        auto& row = object.AddComponent<DailyRewardRowView>();
        dungeon::LinkAll(row.links, fields,
                         {{"lb_title", &row.lb_title}, {"lb_watch", &row.lb_watch}, {"sp_watch", &row.sp_watch},
                          {"btn_watch", &row.btn_watch}});
        const std::vector<std::string> paths = dungeon::TextListField(fields, "items");
        // Sized once before linking, so that no growth of the vector moves an element already
        // given to the links.
        row.items.resize(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) row.links.Add(row.items[i], paths[i]);
    });
    registry.Register("DailyRewardItemView", [](SceneObject& object, const ComponentFields& fields) {
        auto& item = object.AddComponent<DailyRewardItemView>();
        dungeon::LinkAll(item.links, fields,
                         {{"sp_icon", &item.sp_icon}, {"lb_name", &item.lb_name}, {"wg_claimMark", &item.wg_claimMark},
                          {"wg_tick", &item.wg_tick}});
    });
    ui::RegisterBadge<DailyRewardNotify>(registry, "DailyRewardNotify");
}

}  // namespace dailylogin
