#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

class CharacterEquipmentView;
class CharacterStatDetail;
class EquipmentInventoryView;
struct ChangeEquipmentInventoryTabSignal;

// What the popup does for one kind of item: the category whose "new" badge
// a visit clears and the shortcut an empty grid shows.
struct EquipmentTab {
    config::EquipmentCategory seenCategory;
    ui::ShortCutFindItem::FindItemType findItem;
};
// The tab of a kind; a kind without a tab reads as the weapons' shortcut
// and badge.
EquipmentTab EquipmentTabOf(config::InventoryType type);

// One tab of an inventory popup's row; its labels read the kind's tab key
// ("EQUIPMENT_TAB_" or, for the pets' tabs, "AWAKEN_TAB_" and the kind). A
// tab the layout leaves inactive takes no part.
class EquipmentInventoryTabView final : public ui::AbsTabView<config::InventoryType> {
public:
    std::string GetTabName(config::InventoryType type) override;

protected:
    bool HearsChanges() const override { return Owner().ActiveInHierarchy(); }
};

// The hero's full-screen inventory: on the left what the hero wears and its
// stats (with their detail over them), on the right five tabs over a grid
// of the pieces the hero owns and does not wear, the slot counter,
// auto-equip, bulk sale and slot purchase; the resource bar whose back
// button closes it, and the shortcut an empty tab shows. The tab open
// survives closing and reopening.
class EquipmentPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentPopup";
    static constexpr const char* kBackground = "GUITextures/BG/BGinventory";
    static constexpr const char* kTitleKey = "INVENTORY";
    // The scene-entry notices' name of this screen.
    static constexpr const char* kNoticeScene = "inventory";
    static constexpr config::InventoryType kTabOrder[] = {
        config::InventoryType::WEAPON, config::InventoryType::ARMOR, config::InventoryType::ACCESORIES,
        config::InventoryType::COSMETIC, config::InventoryType::ANCIENT};

    platform::engine::ObjectHandle inventoryView, resourcesContainer, shortCutFindItem, characterEquipmentView,
        characterStatDetail;
    std::vector<platform::engine::ObjectHandle> tabView;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "EquipmentPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void ShowTab();
    void ShowInventoryWithTab(config::InventoryType type);
    void UpdateInventory();
    void UpdateInventoryAndCharacterEquipment(bool updateVisual);
    // Run by the mediator once it listens.
    void OnRegister();

    config::InventoryType CurrentTab() const { return curTab; }
    EquipmentInventoryView* Inventory() const;
    CharacterEquipmentView* Hero() const;
    CharacterStatDetail* StatDetail() const;
    EquipmentInventoryTabView* Tab(config::InventoryType type) const;
    ui::ShortCutFindItem* ShortCut() const;

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void NotifySeenCategory(config::InventoryType type);
    void CheckEnableShortCut();
    const platform::inject::InjectionBinder* Binder() const;

    config::InventoryType curTab = config::InventoryType::WEAPON;
};

// Refreshes the popup after every equipment command and follows tab
// changes asked from outside.
class EquipmentPopupMediator final : public platform::inject::Mediator<EquipmentPopup> {
public:
    ~EquipmentPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

// Lets a tab follow tab changes asked from outside.
class EquipmentInventoryTabMediator final : public platform::inject::Mediator<EquipmentInventoryTabView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<ChangeEquipmentInventoryTabSignal> changeTab;
    core::ListenerHandle changeTabHandle{};
};

class ShowEquipmentPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowEquipmentPopupCmd(const platform::inject::InjectionBinder& binder);
    std::string_view GetAssetPath() const override { return EquipmentPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Lets templates name the popup, its tabs, grid and rows, the hero's side
// and its stat detail, and the expand popup.
void RegisterEquipmentPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
