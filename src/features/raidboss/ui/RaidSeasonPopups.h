/*
 * Declares the two season popups, the reward row, and the commands that open the popups. Each
 * command names its popup's template, obtains the instance and calls Show with the signal's
 * argument, so Show is the entry point for data. Handles are linked by name at registration and
 * usable only after awake has resolved them. Row and item views are kept as raw pointers to
 * objects living in the scene under the popup, so the vectors own nothing.
 */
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
#include "ui/seasons/NewSeasonGreetingPopup.h"
#include "userdata/records/RaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace features {

class RewardListItemView;

struct RaidServices;

// The greeting of a new raid season (the shared season greeting): the
// raid's season code and names, the best difficulty's rank of each season.
class RaidStartNewSeasonPopup final : public ui::NewSeasonGreetingPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidStartNewSeasonPopup";

    std::string_view TypeName() const override { return "RaidStartNewSeasonPopup"; }
    void Show(const ShowRaidStartNewSeasonParameter& shown);

private:
    // The overrides below are hooks for the shared greeting, which decides when each runs; they
    // rely on raid having been fetched here.
    void OnPopupAwake() override;
    int32_t SeasonCode() const override;
    std::string PreviousSeasonName(int32_t seasonCode) const override;
    std::string CurrentSeasonName(int32_t seasonCode) const override;
    void ShowSeasonArt(int32_t seasonCode) override;
    void ShowRank(bool previous) override;

    std::shared_ptr<RaidServices> raid;
    // Set by Show before the greeting's steps start; previousRank holds default values when the
    // player has no earlier season.
    userdata::RaidLeagueRankData currentRank;
    userdata::RaidLeagueRankData previousRank;
};

// One rank bracket of the season's rewards: its text, tinted for the top
// three places as the arena's reward rows are, and its items.
class RaidSeasonalRewardRowView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidSeasonalRewardRowView";
    // The number of item views requested for each row on awake, and so the room a row has for
    // rewards.
    static constexpr int32_t kItemCount = 7;

    platform::engine::ObjectHandle lb_rank, table;
    dungeon::ControlLinks links;
    // Made once on awake and refilled at each Show; empty if the view had no binder.
    std::vector<RewardListItemView*> rewardViews;
    // Empty until the first Show, then replaced whole by each later one.
    std::optional<RaidSeasonalRewardRowData> rowData;
    int32_t seasonCode = 1;

    void Show(int32_t index, RaidSeasonalRewardRowData data, int32_t shownSeasonCode);
    // Only deactivates the object, so the row and its item views can be shown again on the next
    // tab change.
    void Hide() { Owner().SetActive(false); }

private:
    void OnViewAwake() override;
};

// The season's rewards by rank bracket, ten at most, with a tab per open
// difficulty; it opens on the hero's last difficulty.
class RaidSeasonalRewardPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidSeasonalRewardPopup";
    // Rows are created up front to this number and reused by every tab; brackets beyond it are not
    // displayed.
    static constexpr int32_t kRowCount = 10;

    platform::engine::ObjectHandle ScrollView, Grid, btn_close;
    // Filled from the template's own list, so the template decides how many tab objects exist.
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;
    int32_t seasonCode = 1;
    // Can hold fewer than kRowCount entries when a row failed to build, so loop over its size.
    std::vector<RaidSeasonalRewardRowView*> RewardRowViews;

    std::string_view TypeName() const override { return "RaidSeasonalRewardPopup"; }
    bool EnableBack() const override { return true; }
    // The back action does the same as the close button.
    void ExecuteBack() override { Hide(); }
    void Show(int32_t shownSeasonCode);
    void SelectTab(userdata::RaidDifficulty tabType);
    // Runs as the tabs' selection callback and expects seasonCode to be set already, which Show
    // takes care of.
    void OnChangeTab(userdata::RaidDifficulty tabType);

private:
    void OnPopupAwake() override;

    std::shared_ptr<RaidServices> raid;
};

// Opens the greeting on the UI_2 camera with both seasons' ranks as its parameter.
class ShowRaidStartNewSeasonPopupCmd final : public ui::ShellShowPopupCmd<ShowRaidStartNewSeasonParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RaidStartNewSeasonPopup::kTemplatePath; }
    void Execute(ShowRaidStartNewSeasonParameter shown) override { GetInstance<RaidStartNewSeasonPopup>().Show(shown); }
};

// Takes the season code as its whole parameter, so a season other than the running one can be
// listed too.
class ShowRaidSeasonalRewardPopupCmd final : public ui::ShellShowPopupCmd<int32_t> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RaidSeasonalRewardPopup::kTemplatePath; }
    void Execute(int32_t seasonCode) override { GetInstance<RaidSeasonalRewardPopup>().Show(seasonCode); }
};

// Has to run before any of these templates is instantiated, since it supplies the components their
// names refer to.
void RegisterRaidSeasonPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
