#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// One row of the rank table: the slowest clear time that earns it ("N/A" on
// the last row, the rank of a loss), its name and its token and soul pay.
class DemonInvasionChallengesRewardsView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lb_time, lb_rank, lb_token, lb_soul;
    dungeon::ControlLinks links;

    void Setup(int32_t time, const std::string& name, int32_t token, int32_t soul, bool isLast);
    // "minutes:seconds", neither padded.
    static std::string TimeText(int32_t seconds);

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// The invasion's main screen: the challenge's entry (entries left or the
// crystal price, the start, or the event-ended block outside the challenge
// window) with its countdown, the player, the hero's statistics of this
// event and the rank table; its buttons open the reward track and the shop.
class DemonInvasionMainPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/DemonInvasionMainPopup";
    static constexpr const char* kRankRowTemplatePath = "GUIPrefabs/Event/DemonInvasionChallengesRewardsView";
    static constexpr const char* kTitleKey = "DEMON_INVASION_POPUP_TITLE";

    platform::engine::ObjectHandle resources_container, btn_start, btn_reward, btn_shop, lb_countdown, rankGrid;
    platform::engine::ObjectHandle sp_avatar, lb_name, lb_level, lb_power;
    platform::engine::ObjectHandle obj_eventEnded, obj_entry, obj_entries, lb_entries, obj_crystal, lb_crystal,
        obj_disabledEntries;
    platform::engine::ObjectHandle lb_token, lb_playTime, lb_enemies, lb_bestRank;
    dungeon::ControlLinks links;
    config::ScenarioDifficulty curDifficulty = config::ScenarioDifficulty::NORMAL;
    config::ScenarioDifficulty curDiff = config::ScenarioDifficulty::NORMAL;

    std::string_view TypeName() const override { return "DemonInvasionMainPopup"; }
    bool EnableBack() const override { return true; }

    void Show(dungeon::ShowPopupNotifyParameter shown);
    void Refresh() { Show(parameter); }
    // The start button: the challenge entered while its window is open.
    void StartChallenge();
    const std::vector<DemonInvasionChallengesRewardsView*>& RankRows() const { return rankRows; }

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;
    void ShowPlayer();
    void ShowEntry();
    void ShowEvent();
    void OpenRewards();

    dungeon::ShowPopupNotifyParameter parameter{[] {}, [] {}};
    std::optional<config::DailyChallengeConfig::Dungeon> dungeon;
    std::vector<DemonInvasionChallengesRewardsView*> rankRows;
    helpers::DateTime endTime;
};

// Opens the main popup from anywhere: the main scene is loaded first (with
// its loading screen) when the game is elsewhere, a save is requested, and a
// frame later the challenge map's daily badge is cleared and the popup shown.
class ShowMainDemonPopupCmd final : public ui::ShellShowPopupCmd<dungeon::ShowPopupNotifyParameter> {
public:
    explicit ShowMainDemonPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DemonInvasionMainPopup::kTemplatePath; }
    void Execute(dungeon::ShowPopupNotifyParameter Parameter) override;
    // Shows the popup in the scene the game is in now.
    void ShowNow(dungeon::ShowPopupNotifyParameter Parameter) { GetInstance<DemonInvasionMainPopup>().Show(std::move(Parameter)); }

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterDemonInvasionMainComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
