/*
 * Fills the popup that greets a new raid season and the popup that lists a season's rank rewards.
 * The greeting stores two ranks, then lets the shared greeting base run its steps and call back
 * for names, art and ranks. The reward popup builds its tabs and rows once on awake; a tab change
 * then refills those same rows from the raid table for the chosen difficulty and season. Both
 * reach the table and hero through RaidServices, which may be absent, so every use checks it
 * first. The registration function at the end ties template field names to the handles these views
 * use.
 */
#include "features/raidboss/ui/RaidSeasonPopups.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ui/RewardListItemView.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::RaidDifficulty;

}  // namespace

// ---- the new season's greeting ----

void RaidStartNewSeasonPopup::OnPopupAwake() {
    AwakeGreeting();
    // With no binder or no bound RaidServices this stays null, and the methods below fall back to
    // season code 1 or leave the rank icon alone.
    raid = Binder() ? Binder()->TryGet<RaidServices>() : nullptr;
}

// Both ranks are stored before StartSteps, because ShowRank reads them once the steps run. A
// player without a previous season gets a default-constructed rank, and the false flag passed on
// tells the steps that there is nothing earlier to show.
void RaidStartNewSeasonPopup::Show(const ShowRaidStartNewSeasonParameter& shown) {
    currentRank = shown.currentRank.GetHighestRank();
    previousRank = shown.previousRank ? shown.previousRank->GetHighestRank() : userdata::RaidLeagueRankData{};
    StartSteps(shown.previousRank.has_value());
}

int32_t RaidStartNewSeasonPopup::SeasonCode() const { return raid ? raid->SeasonalCode() : 1; }

std::string RaidStartNewSeasonPopup::PreviousSeasonName(int32_t seasonCode) const {
    return RaidUtils::GetPreviousSeasonName(seasonCode);
}

std::string RaidStartNewSeasonPopup::CurrentSeasonName(int32_t seasonCode) const {
    return RaidUtils::GetCurrentSeasonName(seasonCode);
}

void RaidStartNewSeasonPopup::ShowSeasonArt(int32_t seasonCode) {
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_season)) RaidUtils::GetSeasonIcon(*icon, seasonCode);
    if (auto* bg = parts::ComponentOf<platform::ui::Sprite>(sp_seasonBg)) RaidUtils::GetSeasonBg(*bg, seasonCode);
}

// The difficulty text and rank name need only the stored rank, while the icon also needs the raid
// table and is left as it is when the table is missing. When the table is not null, raid is not
// null either, so the icon call can use it.
void RaidStartNewSeasonPopup::ShowRank(bool previous) {
    const userdata::RaidLeagueRankData& rank = previous ? previousRank : currentRank;
    parts::SetText(lb_end, RaidUtils::DifficultyName(rank.difficulty));
    const auto table = raid && raid->table ? raid->table() : nullptr;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon); icon != nullptr && table)
        RaidUtils::GetRaidRankIcon(*table, raid->SeasonalCode(), rank.rank, *icon);
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_inIcon)) RaidUtils::GetRaidRankName(rank.rank, *label);
}

// ---- the season's rewards ----

void RaidSeasonalRewardRowView::OnViewAwake() {
    // The handles have to be resolved first, since the item views are created under table.
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder())
        rewardViews = RewardListItemView::MakeUnder(*binder, table, kItemCount, "A raid season reward row");
    // Item views from the second on start hidden; Show later fills them with the row's real
    // rewards.
    for (std::size_t j = 1; j < rewardViews.size(); ++j) rewardViews[j]->Hide();
    parts::Relayout(table);
}

// The index counts from zero: index 0 names the object Row0 and takes the first place's colour.
// The data is moved into rowData before its text and rewards are read, so the row owns what it
// displays.
void RaidSeasonalRewardRowView::Show(int32_t index, RaidSeasonalRewardRowData data, int32_t shownSeasonCode) {
    Owner().SetActive(true);
    Owner().SetName(fmt::format("Row{0}", index));
    seasonCode = shownSeasonCode;
    rowData.emplace(std::move(data));
    parts::SetText(lb_rank, rowData->GetRankText());
    parts::SetTextColor(lb_rank, RewardListRowView::RankColor(index));
    RewardListItemView::Fill(rewardViews, rowData->GetRewards(), table);
}

void RaidSeasonalRewardPopup::OnPopupAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    const auto raidTable = raid && raid->table ? raid->table() : nullptr;
    // The callback holds a raw this, so the tabs must not call it after the popup is gone. The
    // table pointer passed here is null when the raid has no table.
    raid_tabs::InitTabs(TabViews, raidTable.get(), [this](RaidDifficulty selected) { OnChangeTab(selected); });
    if (platform::engine::SceneObject* grid = Grid.Get(); grid != nullptr && binder != nullptr) {
        try {
            // A row that fails to build ends the loop, but the rows already made stay in the list.
            // If the fourth one throws, the popup works on with three, because OnChangeTab loops
            // over the list's size and not over kRowCount.
            for (int32_t i = 0; i < kRowCount; ++i)
                RewardRowViews.push_back(
                    &InstantiateViewUnder<RaidSeasonalRewardRowView>(*binder, RaidSeasonalRewardRowView::kTemplatePath, *grid));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The raid's season reward popup lacks its rows: {0}", failure.what()));
        }
    }
    parts::Relayout(Grid);
    parts::OnClick(btn_close, [this] { Hide(); });
}

void RaidSeasonalRewardPopup::Show(int32_t shownSeasonCode) {
    Owner().SetActive(true);
    // The season must be set before the tab is selected, since OnChangeTab looks up the rewards
    // with it.
    seasonCode = shownSeasonCode;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    // Without a hero the Normal tab is chosen, though the rows then stay hidden.
    SelectTab(hero ? hero->GetRaidData().GetLastDifficulty() : RaidDifficulty::Normal);
}

void RaidSeasonalRewardPopup::SelectTab(RaidDifficulty tabType) { raid_tabs::SelectTab(TabViews, tabType); }

// Refills the rows for one difficulty. The scroll goes back to its start first, so a position left
// from a longer list doesn't carry over to the new one.
void RaidSeasonalRewardPopup::OnChangeTab(RaidDifficulty tabType) {
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scroll->ResetPosition();
    parts::Relayout(Grid);
    const auto table = raid && raid->table ? raid->table() : nullptr;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    // A missing table gives an empty list, which is what keeps the table dereference in the loop
    // below from being reached.
    const std::vector<const config::RaidBossConfig::SeasonalRankRewardValue*> brackets =
        table ? table->GetLeagueRewards(RaidTypeExtends::ConvertToScenarioDifficulty(tabType), seasonCode)
              : std::vector<const config::RaidBossConfig::SeasonalRankRewardValue*>{};
    // Rows and brackets are paired by index: with ten rows and four brackets, rows 0 to 3 are
    // shown and 4 to 9 hidden, while an eleventh bracket would have no row.
    for (std::size_t i = 0; i < RewardRowViews.size(); ++i) {
        if (i < brackets.size() && hero != nullptr)
            RewardRowViews[i]->Show(static_cast<int32_t>(i), RaidSeasonalRewardRowData(*table, *brackets[i], seasonCode, *hero), seasonCode);
        else
            RewardRowViews[i]->Hide();
    }
    // Laid out again because showing and hiding rows has changed which of them take up space.
    parts::Relayout(Grid);
}

void RegisterRaidSeasonPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidStartNewSeasonPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidStartNewSeasonPopup>();
        // The quoted names are the template's and can differ from the member's: lb_seasonname is
        // linked to lb_title.
        dungeon::LinkAll(popup.links, f,
                         {{"lb_seasonname", &popup.lb_title}, {"lb_welcome", &popup.lb_welcome}, {"lb_end", &popup.lb_end},
                          {"sp_season", &popup.sp_season}, {"sp_seasonBg", &popup.sp_seasonBg}, {"sp_icon", &popup.sp_icon},
                          {"lb_inIcon", &popup.lb_inIcon}, {"wgSeason", &popup.wgSeason}, {"wgTier", &popup.wgTier},
                          {"btn_close", &popup.btn_close}, {"btn_start", &popup.btn_start}, {"fxContainer", &popup.fxContainer}});
        // The key is looked up exactly as spelled here, and the popup's present colour is handed
        // in with it.
        popup.colorDefault = dungeon::ColorField(f, "colorDefaut", popup.colorDefault);
    });
    registry.Register("RaidSeasonalRewardRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidSeasonalRewardRowView>();
        dungeon::LinkAll(v.links, f, {{"lb_rank", &v.lb_rank}, {"table", &v.table}});
    });
    registry.Register("RaidSeasonalRewardPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidSeasonalRewardPopup>();
        dungeon::LinkAll(popup.links, f, {{"ScrollView", &popup.ScrollView}, {"Grid", &popup.Grid}, {"btn_close", &popup.btn_close}});
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
    });
}

}  // namespace features
