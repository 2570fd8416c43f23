/*
 * Runs two tabbed reward lists, one for a season and one for promotions, over a pool of rows made
 * once on awake. Showing a list selects the BRONZE tab; a tab reports its tier through the
 * callback set on awake, and that leads to the virtual ShowRows. ShowRows reads the tier's rewards
 * from the arena configuration, and ShowTableRows hands them to the pooled rows by index. Each row
 * keeps its own data object, which supplies the rank text and the rewards for its item cells.
 */
#include "features/arena/ui/RewardListPopups.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/rewards/SeasonalRankRewards.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ui/ArenaTexts.h"
#include "features/arena/ui/RewardListItemView.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::ArenaTier;

// The order matters: tier i is given to TabViews[i], so it has to match the order of the tabs in
// the template.
constexpr ArenaTier kTiers[] = {ArenaTier::BRONZE, ArenaTier::SILVER,  ArenaTier::GOLD,
                                ArenaTier::PLATINUM, ArenaTier::DIAMOND, ArenaTier::CHAMPION};

// Scales channels of 0 to 255 down to 0 to 1, so 51 becomes 0.2, with full alpha.
platform::engine::Color Opaque(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Row i of the table, with the row before it when row i pays for the ranks
// past that one (rank 0).
template <class Row, class Show>
void ShowTableRows(const std::vector<const Row*>& rows, const std::vector<RewardListRowView*>& views, const Show& show) {
    // Goes over the views rather than the rows so that rows left from a longer tab get hidden:
    // with ten views and seven rows, views 7 to 9 hide. Rows past the last view are not shown.
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (i >= rows.size()) {
            views[i]->Hide();
            continue;
        }
        // For ranks 1, 2, 3, 0 the last row gets the row of rank 3 as its lower bound. A rank 0 in
        // the first row has no predecessor and gets null, as do rows with a rank of their own.
        const Row* before = rows[i]->rank == 0 && i > 0 ? rows[i - 1] : nullptr;
        show(static_cast<int32_t>(i), *rows[i], before);
    }
}

}  // namespace

// The text key is built from the enumerator's name, so BRONZE looks up ARENA_TIER_BRONZE; renaming
// a tier also changes its key.
std::string RewardListTabView::GetTabName(ArenaTier tier) { return ArenaText(("ARENA_TIER_" + helpers::EnumToString(tier)).c_str()); }

// ---- the rows ----

platform::engine::Color RewardListRowView::RankColor(int32_t index) {
    // The index is the position in the list from 0, not the rank: the first three rows have their
    // own colours and the rest are white.
    switch (index) {
        case 0: return Opaque(255, 50, 0);
        case 1: return Opaque(246, 203, 0);
        case 2: return Opaque(212, 212, 212);
        default: return Opaque(255, 255, 255);
    }
}

void RewardListRowView::OnViewAwake() {
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder())
        items = RewardListItemView::MakeUnder(*binder, table, kItemCount, "An arena reward row");
    // Starts at 1, so the first cell keeps the template's look until the row is filled. When no
    // cells could be made the loop does nothing.
    for (std::size_t j = 1; j < items.size(); ++j) items[j]->Hide();
    parts::Relayout(table);
}

// The part both kinds of row share. Activating the object undoes the Hide of an earlier tab that
// had fewer rows.
void RewardListRowView::ShowCommon(int32_t index, const std::string& text, const std::vector<userdata::ItemInfo>& rewards) {
    Owner().SetActive(true);
    Owner().SetName(fmt::format("Row{0}", index));
    parts::SetText(lb_rank, text);
    parts::SetTextColor(lb_rank, RankColor(index));
    RewardListItemView::Fill(items, rewards, table);
}

void RewardListRowView::Show(int32_t index, RewardListRowData row, int32_t shownSeasonCode) {
    seasonCode = shownSeasonCode;
    // A row holds either season data or promotion data, so each Show clears the other kind before
    // storing its own.
    promotionRowData.reset();
    rowData.emplace(std::move(row));
    // Reads from the stored copy, because the parameter has been moved from.
    ShowCommon(index, rowData->GetRankText(), rowData->GetRewards());
}

void RewardListRowView::Show(int32_t index, RewardPromotionListRowData row, const userdata::DuelArenaData* record) {
    rowData.reset();
    promotionRowData.emplace(std::move(row));
    // The received promotion rewards are keyed by the rank ID as decimal text, so ID 12 is looked
    // up as "12". Without a record the received mark stays hidden.
    const std::string rankId = std::to_string(promotionRowData->GetRankRewardInfo().GetRankID());
    parts::SetShown(wg_received, record != nullptr && record->GetPromotionRewardDataDict().Contains(rankId));
    ShowCommon(index, promotionRowData->GetRankText(), promotionRowData->GetRewards());
}

// ---- both lists ----

void RewardListPopupBase::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // Stops at the shorter of the two lists, so surplus tab handles get no tier and surplus tiers
    // get no tab.
    for (std::size_t i = 0; i < TabViews.size() && i < std::size(kTiers); ++i)
        if (auto* tab = parts::ComponentOf<RewardListTabView>(TabViews[i]))
            tab->Init(kTiers[i], [this](ArenaTier selected) { OnChangeTab(selected); });
    if (platform::engine::SceneObject* grid = Grid.Get(); grid != nullptr && services.binder != nullptr) {
        // A failed row is logged and ends the loop, but the rows made before it remain in use and
        // the close button below is still wired.
        try {
            for (int32_t i = 0; i < kRowCount; ++i)
                rowViews.push_back(&InstantiateViewUnder<RewardListRowView>(*services.binder, RewardListRowView::kTemplatePath, *grid));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The arena's reward list lacks its rows: {0}", failure.what()));
        }
    }
    parts::Relayout(Grid);
    parts::OnClick(btn_close, [this] { Close(); });
}

void RewardListPopupBase::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    // Both lists share this base, so either one sends the same seasonal reward key; OnPopupDisable
    // sends the matching hide key.
    FireTutorial(true);
}

void RewardListPopupBase::OnPopupDisable() { FireTutorial(false); }

void RewardListPopupBase::FireTutorial(bool shown) const {
    if (services.binder == nullptr) return;
    if (const auto tutorial = services.binder->TryGet<dungeon::TutorialManager>())
        tutorial->Dispatch(shown ? dungeon::TutorialKey::SHOW_ARENA_SEASONAL_REWARD_POPUP
                                 : dungeon::TutorialKey::HIDE_ARENA_SEASONAL_REWARD_POPUP);
}

void RewardListPopupBase::Close() {
    // Hides the list before dispatching, so it is already closed when the confirm popup's
    // listeners run.
    Hide();
    services.Dispatch<ShowArenaRankRewardConfirmPopupSignal>(
        ShowConfirmWithArenaRankRewardsParameter{ArenaText("REWARD_LIST"), ArenaText("REWARD_PROMOTION"), ArenaText("REWARD_SEASONAL")});
}

// The tier goes to each linked tab, not just the one it belongs to; handles without a tab view are
// skipped.
void RewardListPopupBase::SelectTab(ArenaTier tier) {
    for (const auto& handle : TabViews)
        if (auto* tab = parts::ComponentOf<RewardListTabView>(handle)) tab->OnChangeTab(tier);
}

void RewardListPopupBase::OnChangeTab(ArenaTier tier) {
    // Returns to the top, so a new tier does not open at the scroll position of the previous one.
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scroll->ResetPosition();
    parts::Relayout(Grid);
    ShowRows(tier);
    // ShowRows changes which rows are active, so the grid has to be laid out again after it.
    parts::Relayout(Grid);
}

// Lends the table without sharing ownership, so it relies on the configuration manager keeping the
// table alive; use it within the call and don't store it. Null means no table, which both ShowRows
// treat as an empty list.
const config::ArenaConfig* RewardListPopupBase::Table() const {
    const auto configs = services.Configs();
    const auto table = configs ? configs->GetConfig<config::ArenaConfig>() : nullptr;
    return table.get();
}

void RewardListPopup::Show(int32_t shownSeasonCode) {
    Owner().SetActive(true);
    // Must be set before SelectTab, which leads to ShowRows, where the season code picks the
    // rewards.
    seasonCode = shownSeasonCode;
    SelectTab(ArenaTier::BRONZE);
}

void RewardListPopup::ShowRows(ArenaTier tier) {
    const config::ArenaConfig* table = Table();
    const auto rows = table ? table->GetArenaLeagueRewards(tier, seasonCode) : std::vector<const config::SeasonalRankRewardValue*>{};
    // The lambda runs just for rows that exist, and without a table there are none, so table is
    // not null where it is dereferenced.
    ShowTableRows(rows, rowViews, [&](int32_t i, const config::SeasonalRankRewardValue& row, const config::SeasonalRankRewardValue* before) {
        rowViews[static_cast<std::size_t>(i)]->Show(i, RewardListRowData(*table, row, before, seasonCode), seasonCode);
    });
}

void RewardArenaPromotionRankPopup::Show() {
    Owner().SetActive(true);
    SelectTab(ArenaTier::BRONZE);
}

void RewardArenaPromotionRankPopup::ShowRows(ArenaTier tier) {
    const config::ArenaConfig* table = Table();
    const auto rows = table ? table->GetArenaPromotionRewards(tier) : std::vector<const config::PromotionRankRewardValue*>{};
    userdata::MainCharacterData* hero = services.Hero();
    // The record is fetched on each tab change, so the received marks reflect the hero's data at
    // that moment. Without a hero the rows still show, unmarked.
    const userdata::DuelArenaData* record = hero != nullptr ? &hero->GetDuelArenaData() : nullptr;
    ShowTableRows(rows, rowViews, [&](int32_t i, const config::PromotionRankRewardValue& row, const config::PromotionRankRewardValue* before) {
        rowViews[static_cast<std::size_t>(i)]->Show(i, RewardPromotionListRowData(*table, row, before), record);
    });
}

void RegisterRewardListComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    const auto linkList = [](RewardListPopupBase& popup, const ComponentFields& f) {
        dungeon::LinkAll(popup.links, f, {{"ScrollView", &popup.ScrollView}, {"Grid", &popup.Grid}, {"btn_close", &popup.btn_close}});
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
    };
    // Captures linkList by value, because the registered function is called after this one has
    // returned.
    registry.Register("RewardListPopup", [linkList](SceneObject& o, const ComponentFields& f) { linkList(o.AddComponent<RewardListPopup>(), f); });
    registry.Register("RewardArenaPromotionRankPopup",
                      [linkList](SceneObject& o, const ComponentFields& f) { linkList(o.AddComponent<RewardArenaPromotionRankPopup>(), f); });
    registry.Register("RewardListRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<RewardListRowView>();
        dungeon::LinkAll(row.links, f, {{"lb_rank", &row.lb_rank}, {"table", &row.table}, {"wg_received", &row.wg_received}});
    });
    registry.Register("RewardListTabView", [](SceneObject& o, const ComponentFields& f) {
        ui::AbsTabView<ArenaTier>::Link(o.AddComponent<RewardListTabView>(), f);
    });
    // The rows build their cells from the item template, so its component is registered along with
    // the lists.
    RegisterRewardListItemComponents(registry);
}

}  // namespace features
