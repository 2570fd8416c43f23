#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dungeon/challenge/ChallengeEndParameters.h"
#include "dungeon/commands/ShowDungeonWinEffectCmd.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/WinButtonContainer.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"

namespace features {

// The result of a daily-challenge run, won or lost: the title, the battle
// time, the round reached, the difficulty, the rewards collected, and the
// buttons back to the hub, the hero's screens and the mode's own row. The
// first accepted way out wins: a lobby press counts only once the main
// scene's load was taken, and later presses load nothing.
class ChallengeWinPopup : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/ChallengeWinPopup";

    platform::engine::ObjectHandle DungeonWinRewardContainer;
    platform::engine::ObjectHandle btn_lobby;
    platform::engine::ObjectHandle btn_skill;
    platform::engine::ObjectHandle btn_inventory;
    platform::engine::ObjectHandle btn_mastery;
    platform::engine::ObjectHandle rightBottomButtonContainer;
    platform::engine::ObjectHandle lb_battleTime;
    platform::engine::ObjectHandle lb_rounds;
    platform::engine::ObjectHandle lb_stageName;
    platform::engine::ObjectHandle lb_title;
    dungeon::ControlLinks links;
    std::shared_ptr<const dungeon::ChallengeEndParameters> parameters;
    bool isClickBtnLobby = false;

    std::string_view TypeName() const override { return "ChallengeWinPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { BackLobby(); }

    // The creation step with the battle's services, once: the touches, the
    // reward cells and the mode's own buttons.
    void Setup(const dungeon::WinScreenServices& given);
    void Show(std::shared_ptr<const dungeon::ChallengeEndParameters> shown);
    static std::string GetRoundText(const dungeon::ChallengeEndParameters& shown);
    std::string GetStageText(const dungeon::ChallengeEndParameters& shown) const;
    void SetActiveButton(bool active);
    void BackLobby();
    void OpenSkill();
    void OpenInventory();
    void OpenMastery();
    dungeon::IBattleModeLogic* BattleModeLogic() const { return services.battleModeLogic; }

protected:
    void OnPopupAwake() override { links.Resolve(Owner()); }

    dungeon::WinScreenServices services;

private:
    bool setUp = false;
};

// The result while the demon invasion runs: also the rank reached and the
// invasion's rewards.
class ChallengeWinWithDemonInvasionPopup final : public ChallengeWinPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/ChallengeWinPopupDemonInvasion";

    platform::engine::ObjectHandle lb_rankName;
    platform::engine::ObjectHandle DungeonWinRewardBounsContainer;

    std::string_view TypeName() const override { return "ChallengeWinWithDemonInvasionPopup"; }
    void UpdateRewardDemonInvasion(const dungeon::ChallengeEndParametersWithDemonInvasion& invasion);

private:
    bool bonusCellsMade = false;
};

// The daily challenge's button row on the result: back to the challenge's
// lobby while the war event runs, else to the invasion's screen while it
// runs, else nowhere.
class ChallengeWinButtonContainer final : public dungeon::WinButtonContainer {
public:
    platform::engine::ObjectHandle btnChallenge;

    void ChallengeCenter();
    void SetActiveButton(bool active) override;

private:
    void Setup(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder = nullptr;
};

// The win effect of the daily challenge, whose popup is the challenge's
// result with the invasion's share.
class ChallengeWinEffect final : public dungeon::ShowDungeonWinEffectCmd {
public:
    ChallengeWinEffect(const platform::inject::InjectionBinder& binder,
                       std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> parametersWithDemon);
    void ShowWinPopup(std::shared_ptr<dungeon::DungeonWinParameter> parameter) override;

private:
    const platform::inject::InjectionBinder& binder;
    std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> ParametersWithDemon;
};

// Plays the daily challenge's win effect (also after a loss, without the
// win animation), which ends in the challenge's result.
class ShowChallengeWinCmd final
    : public platform::inject::Command<std::shared_ptr<dungeon::DungeonWinParameter>,
                                       std::shared_ptr<const dungeon::DungeonWinCinematicData>,
                                       std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion>> {
public:
    explicit ShowChallengeWinCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(std::shared_ptr<dungeon::DungeonWinParameter> parameter,
                 std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematicData,
                 std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> parametersWithDemon) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Shows the result, with the invasion's rank and rewards (granted here)
// while the invasion runs.
class ShowChallengeWinPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const dungeon::ChallengeEndParameters>,
                                   std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion>> {
public:
    explicit ShowChallengeWinPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override;
    void Execute(std::shared_ptr<const dungeon::ChallengeEndParameters> Parameters,
                 std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion> ParametersWithDemon) override;

private:
    const platform::inject::InjectionBinder& binder;
    bool invasionRunning = false;
};

}  // namespace features
