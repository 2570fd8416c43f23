#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/arena/ArenaSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/UserSeasonProgress.h"

namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class LoadModelLogic;
}

namespace features {

class AncientSlotView;
class EquipmentSlotView;

// Another player's arena card: its model with its pet, its worn, pet and
// relic slots, its stats, and its duels, wins and play time of the current
// season. A slot's tap previews the piece (the empty pet slot does
// nothing); the skills (its duel loadout) and the mastery open read-only.
class UserInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/UserInfoPopup";
    static constexpr const char* kBackground = "GUITextures/BG/BGinventory";

    platform::engine::ObjectHandle CharacterSimpleStatView, CharacterStatDetail, modelRoot, petSlot, btn_back, lb_participations,
        lb_win, lb_playTime, btn_fight, btn_skill, btn_mastery;
    std::vector<platform::engine::ObjectHandle> slot, ancientSlots;
    dungeon::ControlLinks links;
    std::vector<EquipmentSlotView*> slotViews;
    dungeon::DungeonRewardView* petSlotView = nullptr;
    std::vector<AncientSlotView*> ancientSlotViews;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;

    std::string_view TypeName() const override { return "UserInfoPopup"; }
    bool EnableBack() const override { return true; }
    // Shows the hero as it is handed over: the caller's copy, already
    // guarded.
    void Show(std::shared_ptr<userdata::MainCharacterData> hero, const userdata::UserSeasonProgress& progress);
    void ShowAgain() { Owner().SetActive(true); }

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;

    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// Shows the popup again on the back route's reshow signal.
class UserInfoPopupMediator final : public platform::inject::Mediator<UserInfoPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<ReshowArenaUserInfoSignal> reshow;
    std::function<void()> removal;
};

// Shows the card of a copy of the hero made safe as the duel's opponents
// are (equipment and relics checked against the tables, levels clamped,
// unknown pets dropped), over the inventory background.
class ShowUserInfoPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const userdata::MainCharacterData>, userdata::UserSeasonProgress> {
public:
    explicit ShowUserInfoPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    std::string GetAssetPath() const override { return UserInfoPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::UserSeasonProgress progress) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterUserInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
