#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct InventoryData;
}

namespace features {

// The chest's tabs, in their order.
enum class ChestTabType : int32_t {
    RUNE_OFFENSE = 0,
    RUNE_DEFENSE = 1,
    RUNE_SURVIVAL = 2,
    RUNE_TACTIC = 3,
    RUNE_FORGE = 4,
    CRAFTING_MATERIAL = 5,
};

constexpr auto EnumNames(ChestTabType) {
    using E = ChestTabType;
    return helpers::MakeEnumNames<E>("ChestTabType", {
        {E::RUNE_OFFENSE, "RUNE_OFFENSE"},
        {E::RUNE_DEFENSE, "RUNE_DEFENSE"},
        {E::RUNE_SURVIVAL, "RUNE_SURVIVAL"},
        {E::RUNE_TACTIC, "RUNE_TACTIC"},
        {E::RUNE_FORGE, "RUNE_FORGE"},
        {E::CRAFTING_MATERIAL, "CRAFTING_MATERIAL"},
    });
}

// How many pieces a tab holds: the runes of its kind over every rarity (the
// six reforge kinds for RUNE_FORGE; plain FORGE runes count nowhere), or the
// crafting materials of every rarity; summed in 64 bits.
int64_t ChestTabCount(const userdata::InventoryData& inventory, ChestTabType tab);
// The tab's title with its count, "Offense (5)"; 0 without an inventory.
std::string ChestTabText(ChestTabType tab, const userdata::InventoryData* inventory);

// One chest tab; its labels show the tab's title and count.
class ChestTabView final : public ui::AbsTabView<ChestTabType> {
public:
    // Where the counts come from; no counts (0) without it.
    std::function<const userdata::InventoryData*()> inventory;

    std::string GetTabName(ChestTabType type) override { return ChestTabText(type, inventory ? inventory() : nullptr); }
    // Rewrites every label under the tab, hidden ones too.
    void UpdateTabText();
};

// A chest cell: a rune or a material stack. A tap opens the rune manager on
// the rune or the material manager on the material.
class ChestItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_quantity, sp_rarity, sp_icon;

    static const std::vector<dungeon::WidgetBinding<ChestItemView>>& WidgetBindings() {
        return StackCellBindings<ChestItemView>();
    }
    void ClickItem();

protected:
    void OnShow(const userdata::ICollectData& item) override;
};

// A row of ten chest cells; drags on the cells scroll the grid.
class ChestRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

class ChestInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Popups/ChestInventoryRowView";

    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 10; }

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>&, const dungeon::ShowInventoryParameter&) override {}
};

// The hero's store of runes and crafting materials: a tab per equippable
// rune kind, one for the reforge runes and one for the materials, each
// titled with its count, over a grid of the tab's stacks; the shortcut an
// empty tab shows. Showing a tab clears its "new" mark. The tab open
// survives closing and reopening.
class ChestPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/ChestPopup";
    static constexpr const char* kTitleKey = "CHEST_POPUP_TITLE";
    // The scene-entry notices' name of this screen.
    static constexpr const char* kNoticeScene = "chest";
    static constexpr ChestTabType kTabOrder[] = {ChestTabType::RUNE_OFFENSE,  ChestTabType::RUNE_DEFENSE,
                                                 ChestTabType::RUNE_SURVIVAL, ChestTabType::RUNE_TACTIC,
                                                 ChestTabType::RUNE_FORGE,    ChestTabType::CRAFTING_MATERIAL};

    std::vector<platform::engine::ObjectHandle> RuneInventoryTabViews;
    platform::engine::ObjectHandle InventoryView, resourcesContainer, shortCutFindItem;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "ChestPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    // Run by the mediator once it listens.
    void OnRegister();
    void ShowInventoryWithTab(ChestTabType tabType);
    // Refills the grid with the tab's stacks, rewrites the tab titles and
    // shows the shortcut when the grid is empty; nothing while closed.
    void UpdateInventory();
    void NotifySeenCategory(ChestTabType tabType);

    ChestTabType CurrentTab() const { return curTab; }
    ChestInventoryView* Inventory() const;
    ChestTabView* Tab(ChestTabType type) const;
    ui::ShortCutFindItem* ShortCut() const;

private:
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    const userdata::InventoryData* HeroInventory() const;

    ChestTabType curTab = ChestTabType::RUNE_OFFENSE;
};

// Refreshes the chest after a treasure purchase and after a salvage.
class ChestPopupMediator final : public platform::inject::Mediator<ChestPopup> {
public:
    ~ChestPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

class ShowChestPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowChestPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ChestPopup::kTemplatePath; }
    // Shows the chest and reports the rune scene to analytics.
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// With the rune badges.
void RegisterChestPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
