#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/RaidRecords.h"

namespace dungeon {
class DungeonRewardView;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class LoadModelLogic;
}

namespace features {

class AncientSlotView;
class EquipmentSlotView;
struct RaidEntryServices;
struct RaidServices;

// Opens a leaderboard player's raid profile with the record its row showed:
// from the run's cache of other players' heroes, or read from the raid's
// snapshots (then cached) under the waiting indicator. An id that names no
// hero is refused with the status 110 tooltip and nothing is read; a failed
// read shows its message as a tooltip.
class ShowRaidUserInfoCmd final : public platform::inject::Command<ShowRaidUserInfoParameter> {
public:
    struct Signals {
        std::shared_ptr<ShowRaidUserInfoPopupSignal> showPopup;
        std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;
    };
    ShowRaidUserInfoCmd(RaidServices raid, std::shared_ptr<RaidEntryServices> entry, Signals signals);
    explicit ShowRaidUserInfoCmd(const platform::inject::InjectionBinder& binder);

    void Execute(ShowRaidUserInfoParameter parameter) override;

private:
    std::shared_ptr<RaidServices> raid_;
    std::shared_ptr<RaidEntryServices> entry_;
    Signals signals_;
};

// Another player's raid profile: its model with its pet, worn, pet and relic
// slots, stats, and its record in the board's difficulty. A slot's tap
// previews the piece; the skills and mastery open read-only.
class RaidUserInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Raid/RaidUserInfoPopup";
    static constexpr const char* kBackground = "GUITextures/BG/BGinventory";

    platform::engine::ObjectHandle CharacterSimpleStatView, CharacterStatDetail, modelRoot, petSlot, btn_back, btn_fight, btn_skill,
        btn_mastery, lbBattleCount, lbBossKill, lbPlayTime;
    std::vector<platform::engine::ObjectHandle> slot, ancientSlots;
    dungeon::ControlLinks links;
    std::vector<EquipmentSlotView*> slotViews;
    dungeon::DungeonRewardView* petSlotView = nullptr;
    std::vector<AncientSlotView*> ancientSlotViews;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;

    std::string_view TypeName() const override { return "RaidUserInfoPopup"; }
    bool EnableBack() const override { return true; }
    void Show(const userdata::MainCharacterData& characterData, const userdata::RaidProgress& progress);
    void ShowAgain() { Owner().SetActive(true); }

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// Shows the popup again on its reshow signal.
class RaidUserInfoPopupMediator final : public platform::inject::Mediator<RaidUserInfoPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<ReshowRaidUserInfoPopupSignal> reshow;
    std::function<void()> removal;
};

class ShowRaidUserInfoPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const userdata::MainCharacterData>, userdata::RaidProgress> {
public:
    explicit ShowRaidUserInfoPopupCmd(const platform::inject::InjectionBinder& binder) : ShellShowPopupCmd(binder), binder(binder) {}
    std::string GetAssetPath() const override { return RaidUserInfoPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const userdata::MainCharacterData> hero, userdata::RaidProgress progress) override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterRaidUserInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
