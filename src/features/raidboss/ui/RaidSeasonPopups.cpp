#include "features/raidboss/ui/RaidSeasonPopups.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "av/localization/LocalizedFormat.h"
#include "av/sound/SoundManager.h"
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
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using userdata::RaidDifficulty;

}  // namespace

// ---- the new season's greeting ----

void RaidStartNewSeasonPopup::OnPopupAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    raid = binder ? binder->TryGet<RaidServices>() : nullptr;
    parts::OnClick(btn_close, [this] { NextAction(); });
    parts::OnClick(btn_start, [this] { NextAction(); });
    if (platform::engine::SceneObject* holder = fxContainer.Get(); holder != nullptr && binder != nullptr)
        if ((fxRankUp = ui::InstantiateUIFx(*binder, kRankUpFxIndex, *holder, 3, true))) {
            ui::KeepWithHolder(*fxRankUp);
            fxRankUp->SetActive(false);
        }
}

void RaidStartNewSeasonPopup::Show(const ShowRaidStartNewSeasonParameter& shown) {
    Owner().SetActive(true);
    parameter = shown;
    currentRank = parameter.currentRank.GetHighestRank();
    previousRank = parameter.previousRank ? parameter.previousRank->GetHighestRank() : userdata::RaidLeagueRankData{};
    actionList.clear();
    const int32_t seasonCode = raid ? raid->SeasonalCode() : 1;
    parts::SetText(lb_seasonname, RaidUtils::GetPreviousSeasonName(seasonCode));
    SetStartLabel("BTN_NEXT");
    if (parameter.previousRank) {
        actionList.push_back(Page::OldSeason);
        actionList.push_back(Page::OldRank);
    }
    actionList.push_back(Page::NewSeason);
    actionList.push_back(Page::NewRank);
    index = 0;
    NextAction();
}

void RaidStartNewSeasonPopup::NextAction() {
    if (index >= static_cast<int32_t>(actionList.size())) {
        Hide();
        return;
    }
    const Page page = actionList[static_cast<std::size_t>(index)];
    ++index;
    RunPage(page);
}

void RaidStartNewSeasonPopup::RunPage(Page page) {
    const int32_t seasonCode = raid ? raid->SeasonalCode() : 1;
    switch (page) {
        case Page::OldSeason:
            ShowSeason(seasonCode - 1, av::LocalizedFormat("END_SEASON_TIP_1_FORMAT", RaidUtils::GetPreviousSeasonName(seasonCode)));
            break;
        case Page::OldRank:
            parts::SetText(lb_welcome, av::LocalizationText::GetString("START_NEW_SEASON_RANK_FROM_LAST_SEASON", true));
            SetStartLabel("BTN_NEXT");
            ShowRank(previousRank);
            PlayRankUp();
            break;
        case Page::NewSeason:
            parts::SetText(lb_seasonname, av::LocalizationText::GetString("ARENA_START_NEW_SEASON_WELCOME", true));
            ShowSeason(seasonCode, av::LocalizedFormat("START_NEW_SEASON_TIP_1_FORMAT", RaidUtils::GetCurrentSeasonName(seasonCode)));
            SetStartLabel("BTN_NEXT");
            if (parameter.previousRank) PlayRankUp();
            break;
        case Page::NewRank:
            ShowRank(currentRank);
            parts::SetText(lb_seasonname, RaidUtils::GetCurrentSeasonName(seasonCode));
            parts::SetText(lb_welcome, av::LocalizationText::GetString("START_NEW_SEASON_NEWRANK", true));
            SetStartLabel("BTN_DONE");
            PlayRankUp();
            break;
    }
}

void RaidStartNewSeasonPopup::ShowSeason(int32_t seasonCode, const std::string& welcome) {
    parts::SetShown(wgSeason, true);
    parts::SetShown(wgTier, false);
    parts::SetText(lb_welcome, welcome);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_season)) RaidUtils::GetSeasonIcon(*icon, seasonCode);
    if (auto* bg = parts::ComponentOf<platform::ui::Sprite>(sp_seasonBg)) RaidUtils::GetSeasonBg(*bg, seasonCode);
    parts::SetText(lb_inIcon, "");
    parts::SetText(lb_end, "");
    PlainTextStyle();
}

void RaidStartNewSeasonPopup::ShowRank(const userdata::RaidLeagueRankData& rank) {
    parts::SetShown(wgSeason, false);
    parts::SetShown(wgTier, true);
    parts::SetText(lb_end, RaidUtils::DifficultyName(rank.difficulty));
    const auto table = raid && raid->table ? raid->table() : nullptr;
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon); icon != nullptr && table)
        RaidUtils::GetRaidRankIcon(*table, raid->SeasonalCode(), rank.rank, *icon);
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_inIcon)) RaidUtils::GetRaidRankName(rank.rank, *label);
}

void RaidStartNewSeasonPopup::PlainTextStyle() {
    for (const auto* part : {&lb_end, &lb_welcome})
        if (auto* label = parts::ComponentOf<platform::ui::Label>(*part)) {
            label->color = colorDefaut;
            label->outlineWidth = 0;
        }
}

void RaidStartNewSeasonPopup::PlayRankUp() {
    ++rankUpPlays;
    if (fxRankUp != nullptr) {
        fxRankUp->SetActive(true);
        for (auto* particles : fxRankUp->GetComponents<platform::render::ParticleSystem>()) particles->Play(true);
    }
    if (const auto sounds = binder ? binder->TryGet<av::SoundManager>() : nullptr) sounds->PlaySfx(av::UISfx::ARENA_WIN_NEW_STAR_APPEAR);
}

void RaidStartNewSeasonPopup::SetStartLabel(const char* key) {
    if (platform::engine::SceneObject* button = btn_start.Get())
        if (platform::engine::SceneObject* text = button->FindChild("Label"))
            if (auto* label = text->GetComponent<platform::ui::Label>()) label->text = av::LocalizationText::GetString(key, true);
}

// ---- the season's rewards ----

void RaidSeasonalRewardRowView::OnViewAwake() {
    links.Resolve(Owner());
    if (const platform::inject::InjectionBinder* binder = RegisteredBinder())
        rewardViews = RewardListItemView::MakeUnder(*binder, table, kItemCount, "A raid season reward row");
    for (std::size_t j = 1; j < rewardViews.size(); ++j) rewardViews[j]->Hide();
    parts::Relayout(table);
}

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
    raid_tabs::InitTabs(TabViews, raidTable.get(), [this](RaidDifficulty selected) { OnChangeTab(selected); });
    if (platform::engine::SceneObject* grid = Grid.Get(); grid != nullptr && binder != nullptr) {
        try {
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
    seasonCode = shownSeasonCode;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    SelectTab(hero ? hero->GetRaidData().GetLastDifficulty() : RaidDifficulty::Normal);
}

void RaidSeasonalRewardPopup::SelectTab(RaidDifficulty tabType) { raid_tabs::SelectTab(TabViews, tabType); }

void RaidSeasonalRewardPopup::OnChangeTab(RaidDifficulty tabType) {
    if (auto* scroll = parts::ComponentOf<platform::ui::ScrollView>(ScrollView)) scroll->ResetPosition();
    parts::Relayout(Grid);
    const auto table = raid && raid->table ? raid->table() : nullptr;
    userdata::MainCharacterData* hero = raid && raid->hero ? raid->hero() : nullptr;
    const std::vector<const config::RaidBossConfig::SeasonalRankRewardValue*> brackets =
        table ? table->GetLeagueRewards(RaidTypeExtends::ConvertToScenarioDifficulty(tabType), seasonCode)
              : std::vector<const config::RaidBossConfig::SeasonalRankRewardValue*>{};
    for (std::size_t i = 0; i < RewardRowViews.size(); ++i) {
        if (i < brackets.size() && hero != nullptr)
            RewardRowViews[i]->Show(static_cast<int32_t>(i), RaidSeasonalRewardRowData(*table, *brackets[i], seasonCode, *hero), seasonCode);
        else
            RewardRowViews[i]->Hide();
    }
    parts::Relayout(Grid);
}

void RegisterRaidSeasonPopupComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RaidStartNewSeasonPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidStartNewSeasonPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"lb_seasonname", &popup.lb_seasonname}, {"lb_welcome", &popup.lb_welcome}, {"lb_end", &popup.lb_end},
                          {"sp_season", &popup.sp_season}, {"sp_seasonBg", &popup.sp_seasonBg}, {"sp_icon", &popup.sp_icon},
                          {"lb_inIcon", &popup.lb_inIcon}, {"wgSeason", &popup.wgSeason}, {"wgTier", &popup.wgTier},
                          {"btn_close", &popup.btn_close}, {"btn_start", &popup.btn_start}, {"fxContainer", &popup.fxContainer}});
        popup.colorDefaut = dungeon::ColorField(f, "colorDefaut", popup.colorDefaut);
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
