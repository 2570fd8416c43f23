#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace dungeon {
class AwakenLevelView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ShortCutFindItem;
}

namespace features {

class AwakenEquipmentStatContainer;
class AwakenMaterialContainer;
class EquipmentInventoryTabView;

// A candidate of the awaken grid: the item with its levels, runes and
// awaken badge, marked while it is picked. A tap picks it or gives it back.
class AwakenEquipmentInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    static constexpr float kBadgeX = -56.0f;
    static constexpr float kBadgeY = 40.0f;
    // The picks an awakening takes at most.
    static constexpr std::size_t kMaxMaterials = 20;

    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, table_rune, wg_tier,
        wg_select;
    std::vector<platform::engine::ObjectHandle> skillIcon{3};
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<AwakenEquipmentInventoryItemView>>& WidgetBindings();

    // Gives back a picked item; refuses a pick past the material limit or
    // past the last awaken level with a tooltip; else picks it.
    void ClickItem();
    // The item given back: a cell showing it drops its mark.
    void OnRemoveMaterial(const IItem& item);
    // The item the cell shows; null for an empty cell.
    std::shared_ptr<const IItem> Item() const;

protected:
    void OnShow(const userdata::ICollectData& item) override;
    std::vector<std::shared_ptr<dungeon::IOverlay>> Overlay() override;

private:
    void Tooltip(const char* key) const;
};

class AwakenEquipmentInventoryItemMediator final : public platform::inject::Mediator<AwakenEquipmentInventoryItemView> {
public:
    ~AwakenEquipmentInventoryItemMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::function<void()> removal;
};

// A row of five candidates; drags on them scroll the grid.
class AwakenEquipmentInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The awaken screen's grid with the inventory's slot counter and the slot
// purchase.
class AwakenEquipmentInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Equipment/AwakenInventoryRowView";

    platform::engine::ObjectHandle lb_slotcount, btn_buyslot;
    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }
    void UpdateSlotCount();
    // "owned/slots": the pieces in the inventory that neither the hero nor
    // its pets wear, and the hero's slot count.
    static void ShowSlotCount(const platform::inject::InjectionBinder* binder,
                              const platform::engine::ObjectHandle& label);

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>& list,
                         const dungeon::ShowInventoryParameter& shown) override;
};

class AwakenEquipmentInventoryMediator final : public platform::inject::Mediator<AwakenEquipmentInventoryView> {
public:
    ~AwakenEquipmentInventoryMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::function<void()> removal;
};

// Awakens an item by feeding it others: on the right, tabs over the
// candidates the item takes; on the left the item with the picked
// materials, the level they would reach and their price, and the item's
// stats before and after.
class AwakenEquipmentPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/AwakenEquipmentPopup";
    static constexpr const char* kTitleKey = "INVENTORY";
    static constexpr config::InventoryType kTabOrder[] = {
        config::InventoryType::WEAPON,      config::InventoryType::ARMOR,         config::InventoryType::ACCESORIES,
        config::InventoryType::COSMETIC,    config::InventoryType::PET_ALL,       config::InventoryType::PET_LEGENDARY,
        config::InventoryType::PET_RARE,    config::InventoryType::PET_MAGIC,     config::InventoryType::ANCIENT};

    platform::engine::ObjectHandle inventoryView, AwakenEquipmentStatContainer, MaterialContainer, btn_close,
        resourcesContainer, shortCutFindItem;
    std::vector<platform::engine::ObjectHandle> tabView;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "AwakenEquipmentPopup"; }

    void Show(std::shared_ptr<const IItem> item);
    // Which tabs the item's kind shows.
    void ActiveTab(const IItem& item);
    // The tab an item opens on; a kind without one keeps the current tab.
    config::InventoryType GetTab(const IItem& item) const;
    void ShowTab();
    void ShowInventoryWithTab(config::InventoryType tab);
    // Only while shown.
    void UpdateInventory();
    void CheckEnableShortCut();
    void AwakenSuccess(const std::shared_ptr<const IItem>& item);
    // Shows the same item again, as the hero owns it now.
    void UpdateLayout();

    config::InventoryType CurrentTab() const { return curTab; }
    const std::shared_ptr<const IItem>& Main() const { return main; }
    AwakenEquipmentInventoryView* Inventory() const;
    AwakenMaterialContainer* Materials() const;
    features::AwakenEquipmentStatContainer* Stats() const;
    EquipmentInventoryTabView* Tab(config::InventoryType type) const;

private:
    void OnPopupAwake() override;
    ui::ShortCutFindItem* ShortCut() const;

    config::InventoryType curTab = config::InventoryType::WEAPON;
    std::shared_ptr<const IItem> main;
};

class AwakenEquipmentPopupMediator final : public platform::inject::Mediator<AwakenEquipmentPopup> {
public:
    ~AwakenEquipmentPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

// Opens the awaken screen on an item: the selection starts afresh with the
// item as its main one, over the inventory background. Without an item
// nothing opens.
class ShowAwakenEquipmentPopupCmd final : public ui::ShellShowPopupCmd<std::shared_ptr<const IItem>> {
public:
    explicit ShowAwakenEquipmentPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return AwakenEquipmentPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const IItem> item) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// What a screen feeding an item with others has on top: the resource bar
// with a back button (its action `back`) and the title key's text, and the
// empty-grid shortcut anchored over the grid area (when there is one),
// hidden. Without a binder there is no bar.
void MakeFeedScreenBarAndShortCut(const platform::inject::InjectionBinder* binder,
                                  const platform::engine::ObjectHandle& resourcesContainer, const char* titleKey,
                                  std::function<void()> back, ui::ShortCutFindItem* shortCut,
                                  const platform::engine::ObjectHandle* gridArea);

void RegisterAwakenEquipmentComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
