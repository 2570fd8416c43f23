#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct EquipmentCollectData;
}

namespace dungeon {
class AwakenLevelView;
class HeroInventory;
}  // namespace dungeon

namespace features {

struct OnExpandInventorySuccessSignal;

// One cell of the equipment popup's grid: a piece (or a pet) with its
// levels, rarity, rune slots, gain over the worn piece and awaken badge.
// A tap on a piece opens the comparer against the piece worn in its place.
class EquipmentInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    // How many rune icons a cell has.
    static constexpr std::size_t kRuneIcons = 2;

    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, table_rune,
        wg_statDiff, wg_tier;
    std::vector<platform::engine::ObjectHandle> skillIcon{3};
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<EquipmentInventoryItemView>>& WidgetBindings();

    // The piece shown; none for a pet cell or an empty one.
    const userdata::EquipmentCollectData* GetEquipmentCollectData() const;
    void ClickItem();

    // The rune icons of a piece: icon i shows for each of the piece's rune
    // slots (at most two), its picture switched off while the slot is empty;
    // the other icons hide. Other grids draw their runes with it too.
    static void UpdateRune(const userdata::EquipmentCollectData& item, const platform::engine::ObjectHandle& runes);
    static void DisableRune(const platform::engine::ObjectHandle& runes);
    // The skill icons of a piece (Utils::ShowEquipentkillIcon with the hero
    // table of the configs); without the table only a passive skill shows.
    static void PassiveSkillIcon(config::ConfigManager* configs, const userdata::EquipmentCollectData& item,
                                 const std::vector<platform::engine::ObjectHandle>& icons);
    static void DisableSkillIcon(const std::vector<platform::engine::ObjectHandle>& icons);
    void DisableStatDiff();

protected:
    void OnShow(const userdata::ICollectData& item) override;

private:
    const platform::inject::InjectionBinder* Binder() const;
    config::ConfigManager* Configs() const;

    std::optional<int32_t> shownEquipment;
};

// The free-slot counter of an equipment grid: the current hero's pieces
// worn by nobody (neither the hero nor a pet), "/", the inventory's slots;
// nothing without a hero.
void ShowFreeSlotCount(const platform::inject::InjectionBinder* binder, const platform::engine::ObjectHandle& label);

// A row of five equipment cells; drags on the cells scroll the grid.
class EquipmentInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The equipment popup's grid with its slot counter and its three buttons:
// auto-equip, sell in bulk and buy inventory slots.
class EquipmentInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Equipment/EquipmentInventoryRowView";

    platform::engine::ObjectHandle lb_slotcount, btn_buyslot, btn_autoEquip, btn_sellAll;
    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }

    // "items/slots" of the current hero's inventory, nothing between.
    void UpdateSlotCount();
    // Proposes the pieces and relics stronger than the worn ones; with
    // nothing better the tooltip says so and nothing opens.
    void AutoEquip();
    void SellAll();
    void BuySlot();

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>& list,
                         const dungeon::ShowInventoryParameter& shown) override;

private:
    const platform::inject::InjectionBinder* Binder() const;
};

// An equipment cell's mediator. It listens to nothing: the grid redraws its
// cells after each change of the inventory.
class EquipmentInventoryItemMediator final : public platform::inject::Mediator<EquipmentInventoryItemView> {};

// Keeps the slot counter right after the inventory grows.
class EquipmentInventoryMediator final : public platform::inject::Mediator<EquipmentInventoryView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnExpandInventorySuccessSignal> expanded;
    core::ListenerHandle expandedHandle{};
};

}  // namespace features
