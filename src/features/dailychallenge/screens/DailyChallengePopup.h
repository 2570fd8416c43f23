#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

class DailyChallengeEventInfoView;
class DailyChallengePersonalInfoView;
class DailyChallengeRewardContainer;
class DailyChallengeTabView;

// The daily challenge's lobby: a tab per difficulty up to the table's
// highest, the player's record and the round rewards of the selected one,
// the war event's information, the entries left today or the crystal price
// of the next entry, and the start button (a disabled one once today's
// entries are used up). It reopens on the difficulty chosen last.
class DailyChallengePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/DailyChallengePopup";
    static constexpr const char* kTitleKey = "DAILY_CHALLENGE_POPUP_TITLE";
    static constexpr std::array<config::ScenarioDifficulty, 4> kTabDifficulties{
        config::ScenarioDifficulty::NORMAL, config::ScenarioDifficulty::HARD, config::ScenarioDifficulty::HELL,
        config::ScenarioDifficulty::INSANE};

    platform::engine::ObjectHandle personalInfoView;
    platform::engine::ObjectHandle eventInfoView;
    platform::engine::ObjectHandle rewardContainer;
    // One per difficulty of kTabDifficulties, in that order.
    std::vector<platform::engine::ObjectHandle> tabViews;
    platform::engine::ObjectHandle resources_container;
    platform::engine::ObjectHandle btnStart;
    platform::engine::ObjectHandle btnDisable;
    platform::engine::ObjectHandle btnOpenEvent;
    platform::engine::ObjectHandle objEntries;
    platform::engine::ObjectHandle objCrystalRequire;
    platform::engine::ObjectHandle lb_entries;
    platform::engine::ObjectHandle lb_crystalRequire;
    dungeon::ControlLinks links;
    // The selected difficulty's row; none when the table has no row for it.
    std::optional<config::DailyChallengeConfig::Dungeon> dungeon;
    config::ScenarioDifficulty curDifficulty = config::ScenarioDifficulty::NORMAL;

    std::string_view TypeName() const override { return "DailyChallengePopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void SelectTab(config::ScenarioDifficulty tabType);
    void OnChangeTab(config::ScenarioDifficulty difficulty);
    void OnChangeDifficulty(config::ScenarioDifficulty difficulty);
    void ShowEntry();
    // The start button: the entry check of the selected difficulty's row.
    void StartOffline();
    // The event button: the war event's screen.
    void EventWar();
    // The challenge has no leaderboard of its own.
    void RefreshLeaderBoard() {}

    DailyChallengeTabView* TabView(config::ScenarioDifficulty difficulty) const;

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

// Opens the lobby over the main scene (loaded first from the battle scene)
// and puts the challenge map's daily-challenge badge out.
class ShowDailyChallengePopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowDailyChallengePopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DailyChallengePopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
