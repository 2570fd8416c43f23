/*
 * Fills the community popup's reward panels from the reward table and the current hero's record,
 * and turns their clicks into calls to the social service. Opening the popup hands that service to
 * each panel, which fetches its reward and draws itself. A successful social call dispatches a
 * reward request, and a later success signal makes the panel's mediator redraw it from the record.
 * The button's badge reads the same table and record to tell whether a reward is still open. Scene
 * fields are linked by the registration at the end and resolved when a view awakes.
 */
#include "features/online/social/FacebookCommunityPopup.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/equipment/BinderSignals.h"
#include "features/online/social/FacebookSignals.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "services/state/PlayState.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace features {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;

// A reward's icon fitted into a square box: a skill point's at 65 % of it,
// any other two units short of it, keeping its aspect.
void ShowRewardIcon(const platform::engine::ObjectHandle& sprite, const userdata::ItemInfo& item, float boxSize) {
    SetSprite(sprite, dungeon::reward_cell::ItemIconSprite(item));
    if (auto* widget = platform::ui::parts::WidgetOf(sprite)) {
        // The sprite's own size is restored first, so that the resize by height starts from the
        // right aspect and not from the previous icon's. In a box of 54 a skill point becomes 35.1
        // high and any other item 52.
        widget->MakePixelPerfect();
        widget->ResizeToHeight(item.type == userdata::ItemType::SkillPoint ? boxSize * 0.65f : boxSize - 2.0f);
    }
}

std::string BoldRewardQuantity(int32_t value) { return "[b]" + helpers::Utils::NumberQuantityFormat(value); }

// The pointer leads into the current hero's data, so it is looked up at each use and not stored:
// after a change of hero a kept one would show the wrong record. Null without a hero.
userdata::FacebookRewardData* CurrentFacebookRecord() {
    userdata::MainCharacterData* hero = CurrentHero();
    return hero ? &hero->GetFacebookRewardData() : nullptr;
}

// Null without a config manager. Callers keep the returned pointer in a local while they use a
// row, because rows are plain pointers into the table.
std::shared_ptr<const config::FacebookRewardConfig> FacebookRewardTable() {
    const auto configs = app::PlayState()->GetConfigManager();
    return configs ? configs->GetConfig<config::FacebookRewardConfig>() : nullptr;
}

}  // namespace

// The reward must be fetched before UpdateData draws it. A null service is accepted: the panel is
// still drawn, and its click does nothing.
void FacebookPanel::Init(std::shared_ptr<userdata::cloud::FacebookSocial> facebookSocial) {
    social = std::move(facebookSocial);
    FetchReward();
    UpdateData();
}

std::shared_ptr<const config::FacebookRewardConfig> FacebookPanel::Rewards() const { return FacebookRewardTable(); }
userdata::FacebookRewardData* FacebookPanel::Record() const { return CurrentFacebookRecord(); }

// The handler refers to the panel itself, so the panel must live as long as its button can be
// clicked.
void FacebookPanel::BindButton(const platform::engine::ObjectHandle& button) {
    platform::ui::parts::OnClick(button, [this] { CLick(); });
}

void FacebookOnceRewardPanel::UpdateData() {
    ShowRewardIcon(sp_icon, itemInfo, 54.0f);
    SetText(lb_quantiy, BoldRewardQuantity(itemInfo.value));
    // Comes after the icon and the text, whose new sizes decide the layout.
    platform::ui::parts::Relayout(table);
    const bool received = Received();
    // Exactly one of the two is visible: the reward while it is open, the received mark
    // afterwards.
    SetShown(table, !received);
    SetShown(wg_received, received);
}

void FacebookLikeContainer::OnViewAwake() {
    // Resolve fills the handle fields, so it has to precede the binding of the button; the other
    // views keep the same order.
    links.Resolve(Owner());
    BindButton(btn_like);
}

void FacebookLikeContainer::FetchReward() {
    const auto rewards = Rewards();
    const auto* row = rewards ? rewards->GetFacebookLikeRewardInfo() : nullptr;
    // Without the table or its row a default item replaces the old one, so no reward of an earlier
    // opening lingers.
    itemInfo = row ? row->GetItemInfo() : userdata::ItemInfo();
}

bool FacebookLikeContainer::Received() const {
    const auto* record = Record();
    // Without a hero's record the reward counts as not received and stays on display.
    return record && record->HasLike();
}

void FacebookLikeContainer::CLick() {
    if (!social) return;
    const auto* binder = ViewBinder(*this);
    // The reward is cloned at the click, and the callback holds this copy and the binder but not
    // the panel. A later fetch therefore cannot change what is requested, and the request goes out
    // only once the social call has succeeded.
    const auto reward = std::make_shared<const userdata::ItemInfo>(itemInfo.Clone());
    social->Like([binder, reward] { DispatchFrom<SendLikeFacebookSignal>(binder, reward); }, nullptr);
}

void FacebookLoginContainer::OnViewAwake() {
    links.Resolve(Owner());
    BindButton(btn_login);
}

void FacebookLoginContainer::FetchReward() {
    const auto rewards = Rewards();
    const auto* row = rewards ? rewards->GetFacebookJoinUsRewardInfo() : nullptr;
    itemInfo = row ? row->GetItemInfo() : userdata::ItemInfo();
}

bool FacebookLoginContainer::Received() const {
    const auto* record = Record();
    return record && record->HasJoin();
}

void FacebookLoginContainer::CLick() {
    if (!social) return;
    const auto* binder = ViewBinder(*this);
    const auto reward = std::make_shared<const userdata::ItemInfo>(itemInfo.Clone());
    social->JoinGroup([binder, reward] { DispatchFrom<SendJoinFacebookSignal>(binder, reward); },
                      [binder](std::string error) {
                          // An error containing "Cancel", in exactly this case, ends silently; any
                          // other text is shown to the player unchanged in a tooltip.
                          if (error.find("Cancel") != std::string::npos) return;
                          DispatchFrom<dungeon::ShowTooltipPopupSignal>(binder, dungeon::ShowTooltipParameter{std::move(error)});
                      });
}

void FacebookInviteContainer::OnViewAwake() {
    links.Resolve(Owner());
    BindButton(btn_invite);
}

void FacebookInviteContainer::FetchReward() {
    const auto rewards = Rewards();
    const auto* row = rewards ? rewards->GetFacebookInviteRewardInfo() : nullptr;
    // The whole row is copied, not only its item, because drawing and the click also need the
    // invitation limit.
    facebookInviteRewardInfo = row ? *row : config::FacebookInviteRewardInfo();
}

void FacebookInviteContainer::UpdateData() {
    const userdata::ItemInfo item = facebookInviteRewardInfo.GetItemInfo();
    ShowRewardIcon(sp_icon, item, 54.0f);
    ShowRewardIcon(sp_maxicon, item, 54.0f);
    SetText(lb_quantiy, BoldRewardQuantity(item.value));
    platform::ui::parts::Relayout(table);
    // The product is formed in 64 bits and capped before it returns to 32. With 50 invitations,
    // 100,000 each gives 5,000,000, while 100,000,000 each would overflow and is passed on as
    // 2,147,483,647.
    const int64_t most = static_cast<int64_t>(item.value) * facebookInviteRewardInfo.maxInvite;
    SetText(lb_desc, dungeon::FormatLocalized(kMaxFormatKey, helpers::Utils::NumberQuantityFormat(
                                                                 static_cast<int32_t>(std::min<int64_t>(most, INT32_MAX)))));
    platform::ui::parts::Relayout(table_desc);
    const auto* record = Record();
    // The received mark waits for the limit: with a limit of 10, nine invited users leave the
    // reward on display and the tenth replaces it.
    const bool reachedMost = record && record->GetNumOfUserInvited() >= facebookInviteRewardInfo.maxInvite;
    SetShown(wg_received, reachedMost);
    SetShown(table, !reachedMost);
}

void FacebookInviteContainer::CLick() {
    if (!social) return;
    const auto* binder = ViewBinder(*this);
    // A copy for the callback, which sends the row as it stood at the click together with the ids
    // of the invited users.
    const config::FacebookInviteRewardInfo reward = facebookInviteRewardInfo;
    social->Invite([binder, reward](std::vector<std::string> ids) {
        DispatchFrom<SendInvitedFacebookSignal>(binder, reward, std::move(ids));
    }, nullptr);
}

std::string FacebookShareRewardRow::GetRank(int32_t number) {
    switch (number) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

// Equal ends give a single count, so 5 to 5 reads "5th time", and 5 to 9 reads "5 - 9th time". An
// upper end one below MAX stands for an open range and reads "Over 5th time" for a lower end of 5.
// The sums are made in 64 bits so that an end at the 32-bit limit does not overflow.
std::string FacebookShareRewardRow::GetLbTitle(int32_t min, int32_t max) {
    if (static_cast<int64_t>(min) + 1 >= max) return fmt::format("{0}{1} time", min, GetRank(min));
    if (static_cast<int64_t>(max) + 1 == config::FacebookShareRewardInfo::MAX)
        return fmt::format("Over {0}{1} time", min, GetRank(min));
    return fmt::format("{0} - {1}{2} time", min, max, GetRank(max));
}

void FacebookShareRewardRow::Show(int32_t min, int32_t max, int32_t cur, const userdata::ItemInfo& itemInfo) {
    SetText(lb_title, GetLbTitle(min, max));
    SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(itemInfo));
    if (auto* widget = platform::ui::parts::WidgetOf(sp_icon)) {
        widget->MakePixelPerfect();
        widget->ResizeToHeight(40.0f);
    }
    SetText(lb_quantity, BoldRewardQuantity(itemInfo.value));
    platform::ui::parts::Relayout(table);
    // A range is received only when its upper end is reached: for 5 to 9, eight shares are not
    // enough and nine are.
    SetShown(wg_received, cur >= max);
}

void FacebookShareContainer::OnViewAwake() {
    links.Resolve(Owner());
    BindButton(btn_share);
}

void FacebookShareContainer::UpdateData() {
    // Rows are collected once, and only those active at that moment; an empty result is searched
    // for again at the next update. The order found here pairs row i with tier i. The scene owns
    // the rows, and the list holds plain pointers to them.
    if (rewardRows.empty())
        for (const auto& row : platform::engine::ComponentsInChildren<FacebookShareRewardRow>(Owner()))
            if (row->Owner().ActiveInHierarchy()) rewardRows.push_back(row.get());
    const auto rewards = Rewards();
    if (!rewards) return;
    const auto& tiers = rewards->GetListFacebookShareRewardInfos();
    const auto* record = Record();
    const int32_t shared = record ? record->GetToDayShareCount() : 0;
    for (std::size_t i = 0; i < rewardRows.size(); ++i) {
        // A row without a tier keeps what it showed before.
        if (i >= tiers.size()) continue;
        const int32_t lower = tiers[i]->times;
        const bool last = i + 1 == rewardRows.size() || i + 1 == tiers.size();
        // Each tier ends one share before the next begins, and the last displayed one covers a
        // single count. Tiers at 1, 5 and 10 give 1 to 4, 5 to 9 and 10 to 10. This relies on
        // tiers in ascending order of `times`.
        const int32_t upper = last ? lower : tiers[i + 1]->times - 1;
        rewardRows[i]->Show(lower, upper, shared, tiers[i]->GetItemInfo());
    }
}

void FacebookShareContainer::CLick() {
    if (!social) return;
    const auto* binder = ViewBinder(*this);
    // Unlike the other panels' requests, this one carries no reward.
    social->Share([binder] { DispatchFrom<ShareFacebookSuccessSIgnal>(binder); }, nullptr);
}

void FacebookCommunityPopup::OnPopupAwake() {
    links.Resolve(Owner());
    social = app::PlayState()->InitSocial();
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
}

void FacebookCommunityPopup::Show() {
    Owner().SetActive(true);
    // Runs at every opening, so changes to the record or the table since the last one appear.
    // Drawing uses the panels' fields, which must be resolved by then. A handle without a panel is
    // skipped.
    for (const auto* panel : {&likeContainer, &inviteContainer, &shareContainer, &loginContainer})
        if (auto* view = platform::ui::parts::ComponentOf<FacebookPanel>(*panel)) view->Init(social);
}

template <class Panel, class SuccessSignal>
void FacebookPanelMediator<Panel, SuccessSignal>::OnRegister() {
    if (binder == nullptr) return;
    Panel& panel = this->GetView();
    // The payload is not needed because UpdateData reads the record again, so the record must
    // already be changed when the success signal is sent. The listener refers to the panel and
    // must not outlast it; `removal` keeps what is needed to end it.
    removal = ListenIgnoringPayload<SuccessSignal>(*binder, [&panel] { panel.UpdateData(); });
}

// OnRegister is defined in this source file, so the pairings used elsewhere have to be
// instantiated here. A new panel with its own signal needs another line, or linking fails.
template class FacebookPanelMediator<FacebookLikeContainer, OnLikedFacebookSuccessSignal>;
template class FacebookPanelMediator<FacebookInviteContainer, OnInviteFacebookSuccessSignal>;
template class FacebookPanelMediator<FacebookLoginContainer, OnJoinFacebookSuccessSignal>;
template class FacebookPanelMediator<FacebookShareContainer, OnShareFacebookSuccessSignal>;

bool FacebookButtonNotify::IsNotify() {
    const auto* record = CurrentFacebookRecord();
    const auto rewards = FacebookRewardTable();
    return record != nullptr && rewards && HasOpenReward(*record, *rewards);
}

// Stops at the first reward still open. With a limit of 10 invitations and a last tier at 5
// shares, a player who has logged in, liked, joined and invited 10 sees the badge at four shares
// today and loses it at five. A missing invitation row counts as a limit of 0, and an empty tier
// list as nothing left to share, so neither keeps the badge lit.
bool FacebookButtonNotify::HasOpenReward(const userdata::FacebookRewardData& record, const config::FacebookRewardConfig& rewards) {
    if (!record.HasLoginFacebook() || !record.HasLike() || !record.HasJoin()) return true;
    const auto* invite = rewards.GetFacebookInviteRewardInfo();
    if (record.GetNumOfUserInvited() < (invite ? invite->maxInvite : 0)) return true;
    const auto& tiers = rewards.GetListFacebookShareRewardInfos();
    return !tiers.empty() && record.GetToDayShareCount() < tiers.back()->times;
}

// Each entry adds its component and ties field names from the scene data to the component's
// handles. The strings must match that data letter for letter, "lb_quantiy" included; a renamed
// one would leave its handle unlinked.
void RegisterFacebookCommunityComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("FacebookCommunityPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<FacebookCommunityPopup>();
        dungeon::LinkAll(p.links, f,
                         {{"btn_close", &p.btn_close}, {"FacebookLikeContainer", &p.likeContainer},
                          {"FacebookInviteContainer", &p.inviteContainer}, {"FacebookShareContainer", &p.shareContainer},
                          {"FacebookLoginContainer", &p.loginContainer}});
    });
    // The links shared by the like and login panels. The factories capture this helper by value
    // because they are called after this function has returned.
    const auto once = [](FacebookOnceRewardPanel& p, const ComponentFields& f) {
        dungeon::LinkAll(p.links, f,
                         {{"wg_received", &p.wg_received}, {"lb_quantiy", &p.lb_quantiy}, {"sp_icon", &p.sp_icon}, {"table", &p.table}});
    };
    registry.Register("FacebookLikeContainer", [once](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<FacebookLikeContainer>();
        once(p, f);
        dungeon::LinkAll(p.links, f, {{"btn_like", &p.btn_like}});
    });
    registry.Register("FacebookLoginContainer", [once](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<FacebookLoginContainer>();
        once(p, f);
        dungeon::LinkAll(p.links, f, {{"btn_login", &p.btn_login}});
    });
    registry.Register("FacebookInviteContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<FacebookInviteContainer>();
        dungeon::LinkAll(p.links, f,
                         {{"btn_invite", &p.btn_invite}, {"wg_received", &p.wg_received}, {"lb_quantiy", &p.lb_quantiy},
                          {"sp_icon", &p.sp_icon}, {"sp_maxicon", &p.sp_maxicon}, {"table", &p.table},
                          {"lb_desc", &p.lb_desc}, {"table_desc", &p.table_desc}});
    });
    registry.Register("FacebookShareContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<FacebookShareContainer>();
        dungeon::LinkAll(p.links, f, {{"btn_share", &p.btn_share}});
    });
    registry.Register("FacebookShareRewardRow", [](SceneObject& o, const ComponentFields& f) {
        auto& p = o.AddComponent<FacebookShareRewardRow>();
        dungeon::LinkAll(p.links, f,
                         {{"lb_title", &p.lb_title}, {"lb_quantity", &p.lb_quantity}, {"sp_icon", &p.sp_icon},
                          {"table", &p.table}, {"wg_received", &p.wg_received}});
    });
    ui::RegisterBadge<FacebookButtonNotify>(registry, "FacebookButtonNotify");
}

}  // namespace features
