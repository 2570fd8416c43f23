#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidRewardCommands.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace features {

class RewardListItemView;

struct RaidServices;

// The greeting of a new season, one page per tap: with ranks in the
// previous season, its end and the best rank reached there first; then the
// new season and the best rank in it. After the last page it hides.
class RaidStartNewSeasonPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidStartNewSeasonPopup";
    static constexpr int kRankUpFxIndex = 86;

    enum class Page { OldSeason, OldRank, NewSeason, NewRank };

    platform::engine::ObjectHandle lb_seasonname, lb_welcome, lb_end, sp_season, sp_seasonBg, sp_icon, lb_inIcon, wgSeason, wgTier,
        btn_close, btn_start, fxContainer;
    dungeon::ControlLinks links;
    platform::engine::Color colorDefaut{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Page> actionList;
    int32_t index = 0;
    ShowRaidStartNewSeasonParameter parameter;
    userdata::RaidLeagueRankData currentRank;
    userdata::RaidLeagueRankData previousRank;

    std::string_view TypeName() const override { return "RaidStartNewSeasonPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { NextAction(); }
    void Show(const ShowRaidStartNewSeasonParameter& shown);
    void NextAction();
    // How many times the rank-up effect played since the popup was made.
    int32_t RankUpPlays() const { return rankUpPlays; }

private:
    void OnPopupAwake() override;
    void RunPage(Page page);
    void ShowSeason(int32_t seasonCode, const std::string& welcome);
    void ShowRank(const userdata::RaidLeagueRankData& rank);
    void PlainTextStyle();
    void PlayRankUp();
    void SetStartLabel(const char* key);

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<RaidServices> raid;
    platform::engine::SceneObject* fxRankUp = nullptr;
    int32_t rankUpPlays = 0;
};

// One rank bracket of the season's rewards: its text, tinted for the top
// three places as the arena's reward rows are, and its items.
class RaidSeasonalRewardRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidSeasonalRewardRowView";
    static constexpr int32_t kItemCount = 7;

    platform::engine::ObjectHandle lb_rank, table;
    dungeon::ControlLinks links;
    std::vector<RewardListItemView*> rewardViews;
    std::optional<RaidSeasonalRewardRowData> rowData;
    int32_t seasonCode = 1;

    void Show(int32_t index, RaidSeasonalRewardRowData data, int32_t shownSeasonCode);
    void Hide() { Owner().SetActive(false); }

private:
    void OnViewAwake() override;
};

// The season's rewards by rank bracket, ten at most, with a tab per open
// difficulty; it opens on the hero's last difficulty.
class RaidSeasonalRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidSeasonalRewardPopup";
    static constexpr int32_t kRowCount = 10;

    platform::engine::ObjectHandle ScrollView, Grid, btn_close;
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;
    int32_t seasonCode = 1;
    std::vector<RaidSeasonalRewardRowView*> RewardRowViews;

    std::string_view TypeName() const override { return "RaidSeasonalRewardPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void Show(int32_t shownSeasonCode);
    void SelectTab(userdata::RaidDifficulty tabType);
    void OnChangeTab(userdata::RaidDifficulty tabType);

private:
    void OnPopupAwake() override;

    std::shared_ptr<RaidServices> raid;
};

class ShowRaidStartNewSeasonPopupCmd final : public ui::ShellShowPopupCmd<ShowRaidStartNewSeasonParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override { return RaidStartNewSeasonPopup::kTemplatePath; }
    void Execute(ShowRaidStartNewSeasonParameter shown) override { GetInstance<RaidStartNewSeasonPopup>().Show(shown); }
};

class ShowRaidSeasonalRewardPopupCmd final : public ui::ShellShowPopupCmd<int32_t> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string GetAssetPath() const override { return RaidSeasonalRewardPopup::kTemplatePath; }
    void Execute(int32_t seasonCode) override { GetInstance<RaidSeasonalRewardPopup>().Show(seasonCode); }
};

void RegisterRaidSeasonPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
