#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/screens/ChallengeMapSignals.h"

namespace platform::engine {
class TimeSource;
}

namespace ui {

class ChallengeMapButton;

// The full-screen screen the challenge modes start from: the tower, the
// arena, the raid and the daily challenge behind their buttons, the
// resource bar with its back button and title, and the shortcuts to the
// equipment, skill, chest and mastery screens. Every showing checks the
// locks again; the mastery shortcut stands only once mastery is unlocked.
class ChallengeMapPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/ChallengeMapPopup";
    static constexpr const char* kTitleKey = "CHALLENGE_MAP_POPUP_TITLE";

    platform::engine::ObjectHandle resourcesContainer;
    platform::engine::ObjectHandle btn_equipment;
    platform::engine::ObjectHandle btn_skill;
    platform::engine::ObjectHandle btn_chest;
    platform::engine::ObjectHandle btn_mastery;
    // The mode buttons; the raid's stays empty while the game has no raid.
    platform::engine::ObjectHandle buttonBloodyTower;
    platform::engine::ObjectHandle buttonArena;
    platform::engine::ObjectHandle ButtonRaid;
    platform::engine::ObjectHandle buttonDailyChallenge;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "ChallengeMapPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void CheckUnlockMastery();
    void OpenEquipment();
    void OpenSkillManager();
    void OpenChest();
    void OpenMastery();

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void InitResources();
    void CheckButton(const platform::engine::ObjectHandle& button);
};

// Opens the challenge map over the main scene (loaded first when needed),
// a frame later: the hub's challenge badge goes out, the loading screen
// goes and the screen analytics are sent. A local save is asked for.
class ShowChallengeMapPopupCmd final : public ShellShowPopupCmd<> {
public:
    explicit ShowChallengeMapPopupCmd(const platform::inject::InjectionBinder& binder);
    std::string_view GetAssetPath() const override { return ChallengeMapPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
    std::shared_ptr<platform::engine::TimeSource> clock;
};

}  // namespace ui
