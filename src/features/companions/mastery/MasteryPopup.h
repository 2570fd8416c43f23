#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/crafting/ui/RuneInventoryRules.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ShortCutFindItem;
class UserResourcesView;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class MasterTableView;
class MasteryPopupInventoryView;
class TrainMasteryContainer;

// A hero's masteries: the table of the eight with their levels, or, while
// one is trained, its training panel; beside it the hero's runes under four
// kind tabs. Only the player's own hero may be trained; another player's
// shows its table and no runes.
class MasteryPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Mastery/MasteryPopup";
    static constexpr const char* kTitleKey = "MAIN_SCENE_BUTTON_MASTERY";
    static constexpr std::array<RuneInventoryTabType, 4> kTabOrder{
        RuneInventoryTabType::OFFENSE, RuneInventoryTabType::DEFENSE, RuneInventoryTabType::SURVIVAL,
        RuneInventoryTabType::TACTIC};

    platform::engine::ObjectHandle inventoryView, tableView, trainContainer, resourcesContainer, shortCutFindItem;
    std::vector<platform::engine::ObjectHandle> tabViews;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "MasteryPopup"; }
    bool EnableBack() const override { return true; }

    void Show(std::shared_ptr<userdata::MainCharacterData> mainCharacterData, bool allowEdit);
    // Back to the table with an empty bench.
    void HideTrainMasteryContainer();
    void ShowTab();
    void ShowInventoryWithTab(RuneInventoryTabType tab);
    // Only while shown.
    void UpdateInventory();
    void UpdateData() { UpdateInventory(); }
    void SelectMasteryToTrain(const std::shared_ptr<const config::MasteryInfo>& masteryInfo);
    void AddMaterial();
    void RemoveMaterial();
    void TrainSuccess();

    // The tab of a mastery's rune kind (OFFENSE for a kind without one).
    static RuneInventoryTabType TabOf(const config::MasteryInfo& masteryInfo);

    RuneInventoryTabType CurrentTab() const { return curTab; }
    bool AllowEdit() const { return allowEdit; }
    MasterTableView* Table() const;
    TrainMasteryContainer* Training() const;
    MasteryPopupInventoryView* Inventory() const;
    ui::ShortCutFindItem* ShortCut() const;

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void Tell(const char* key) const;

    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    // Shows the currencies and settings only for the player's own hero.
    ui::UserResourcesView* resourcesBar = nullptr;
    bool allowEdit = false;
    RuneInventoryTabType curTab = RuneInventoryTabType::OFFENSE;
};

// Routes the training's requests and results, and the shop's treasures, to
// the screen.
class MasteryPopupMediator final : public platform::inject::Mediator<MasteryPopup> {
public:
    ~MasteryPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

// Opens the mastery screen on the current hero, who may be trained, and
// starts timing the mastery scene.
class ShowMasteryPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowMasteryPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return MasteryPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterMasteryScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
