#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/commands/ShowDungeonWinEffectCmd.h"
#include "dungeon/raid/RaidWinParameter.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/WinButtonContainer.h"
#include "dungeon/ui/win/WinScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class RaidBattleContributeStatView;

// The won raid's damage ranking: one line per party member, highest damage
// first; the lines beyond the party are hidden. Its lines are made once, as
// many as the raid's table allows contributors.
class RaidWinRankView final : public platform::engine::Component {
public:
    static constexpr const char* kRowTemplatePath = "GUIPrefabs/Raid/RaidWinRankRowView";

    platform::engine::ObjectHandle container;
    dungeon::ControlLinks links;

    // Makes the lines from the row template, once.
    void Init(const dungeon::WinScreenServices& services, int32_t lines);
    void Show(const dungeon::RaidWinParameter& parameter);
    const std::vector<RaidBattleContributeStatView*>& StatViews() const { return statViews; }

private:
    void Awake() override { links.Resolve(Owner()); }

    std::vector<RaidBattleContributeStatView*> statViews;
    bool linesMade = false;
};

// The result of a won raid: the hero's rank in the difficulty, the battle
// time, the room's name, the rewards, the damage ranking, and the ways back
// to the hub, the hero's screens and, in the mode's row, the raid. The
// first lobby tap (or the back key) that the main scene's load takes wins;
// later ones load nothing.
class RaidWinPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidWinPopup";

    platform::engine::ObjectHandle DungeonWinRewardContainer, RaidWinRankView, btn_lobby, btn_skill, btn_inventory,
        btn_mastery, rightBottomButtonContainer, lb_battleTime, lb_stageName, lb_rank, sp_rankBg;
    dungeon::ControlLinks links;
    std::shared_ptr<const dungeon::RaidWinParameter> parameter;
    bool isClickBtnLobby = false;

    std::string_view TypeName() const override { return "RaidWinPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { BackLobby(); }

    // The creation step with the battle's services, once: the taps, the
    // reward cells, the ranking's lines and the mode's own buttons.
    void Setup(const dungeon::WinScreenServices& given, const platform::inject::InjectionBinder& battle);
    void Show(std::shared_ptr<const dungeon::RaidWinParameter> shown);
    void SetActiveButton(bool active);
    void BackLobby();
    void OpenSkill();
    void OpenInventory();
    void OpenMastery();

private:
    void OnPopupAwake() override { links.Resolve(Owner()); }

    dungeon::WinScreenServices services;
    const platform::inject::InjectionBinder* battle = nullptr;
    bool setUp = false;
};

// The raid's button row on the win popup: back to the raid's screen.
class RaidWinButtonContainer final : public dungeon::WinButtonContainer {
public:
    platform::engine::ObjectHandle btnRaid;

    void SetActiveButton(bool active) override;

private:
    void Setup(const platform::inject::InjectionBinder& binder) override;

    const platform::inject::InjectionBinder* binder = nullptr;
};

// The shared win effect, ending in the raid's win popup.
class RaidWinEffect final : public dungeon::ShowDungeonWinEffectCmd {
public:
    explicit RaidWinEffect(const platform::inject::InjectionBinder& binder) : ShowDungeonWinEffectCmd(binder), binder(binder) {}
    void ShowWinPopup(std::shared_ptr<dungeon::DungeonWinParameter> parameter) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Plays the raid's win effect.
class ShowRaidWinCmd final
    : public platform::inject::Command<std::shared_ptr<dungeon::DungeonWinParameter>,
                                       std::shared_ptr<const dungeon::DungeonWinCinematicData>> {
public:
    explicit ShowRaidWinCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(std::shared_ptr<dungeon::DungeonWinParameter> parameter,
                 std::shared_ptr<const dungeon::DungeonWinCinematicData> cinematicData) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Shows the raid's win popup in the battle scene.
class ShowRaidWinPopupCmd final : public ui::ShellShowPopupCmd<std::shared_ptr<const dungeon::RaidWinParameter>> {
public:
    explicit ShowRaidWinPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return RaidWinPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const dungeon::RaidWinParameter> Parameter) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterRaidWinComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
