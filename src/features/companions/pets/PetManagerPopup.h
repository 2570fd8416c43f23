#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "core/ListenerHandle.h"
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
#include "userdata/records/CompanionRecords.h"

namespace dungeon {
class AwakenLevelView;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ShortCutFindItem;
}
namespace userdata {
struct EquipmentCollectData;
}

namespace features {

class EquipmentInventoryTabView;
class PetInfoContainer;
struct OnExpandInventorySuccessSignal;

// A free piece of the pet manager's grid with its gain over what the open
// pet wears in its slot. A tap compares the two, for the pet.
class PetManagerInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, wg_tier, table_rune,
        wg_statDiff;
    std::vector<platform::engine::ObjectHandle> skillIcon{3};
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<PetManagerInventoryItemView>>& WidgetBindings();

    // What the open pet wears in the slot of the shown piece's type; null
    // without an open pet or a piece.
    const userdata::EquipmentCollectData* GetCurrentEquipEquipped() const;
    void ClickItem();

protected:
    void OnShow(const userdata::ICollectData& item) override;

private:
    std::optional<userdata::EquipmentCollectData> EquipmentCollectData;
};

class PetManagerInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The manager's grid of free pieces, its slot counter, the slot purchase,
// auto-equip and unequip-all for the open pet.
class PetManagerInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Pet/PetManagerInventoryRowView";
    static constexpr const char* kNothingToAutoEquipKey = "NO_EQUIPMENT_TO_AUTO_EQUIP";

    platform::engine::ObjectHandle lb_slotcount, btn_buyslot, btn_autoEquip, btn_unequip;
    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }
    // While shown: the pieces worn by nobody, "/", the inventory's slots.
    void UpdateSlotCount();
    void AutoEquip();
    void Unequip();

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>&, const dungeon::ShowInventoryParameter&) override {
        UpdateSlotCount();
    }
};

class PetManagerInventoryMediator final : public platform::inject::Mediator<PetManagerInventoryView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnExpandInventorySuccessSignal> expanded;
    core::ListenerHandle expandedHandle{};
};

// One pet's screen: its panel (stats, shares, skills, six slots and the
// item actions) beside a grid of the hero's free pieces by tab, from which
// the equip button puts pieces on the pet. The pet stays the selected pet
// until the screen hides.
class PetManagerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Pet/PetManagerPopup";
    static constexpr const char* kTitleKey = "PET_LIST";
    static constexpr config::InventoryType kTabOrder[] = {config::InventoryType::WEAPON, config::InventoryType::ARMOR,
                                                          config::InventoryType::ACCESORIES,
                                                          config::InventoryType::COSMETIC};

    platform::engine::ObjectHandle wg_info, PetManagerInventoryView, resourcesContainer, shortCutFindItem;
    std::vector<platform::engine::ObjectHandle> tabView;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "PetManagerPopup"; }
    bool EnableBack() const override { return true; }
    void Hide() override;

    void Show(const userdata::PetCollectData& pet);
    void ShowTab();
    // The panel and the grid for the pet as the hero owns it now; a pet
    // no longer owned closes the screen.
    void UpdateData();
    void Reshow();
    void UpdateInventory();
    void ShowInventoryWithTab(config::InventoryType tabType);
    void UpdateInventoryView();
    // A piece put on or off redraws; the pet itself put in or out of the
    // hero's pet slot closes the screen.
    void OnEquipSuccess(const std::shared_ptr<const IItem>& item);
    void OnSell();
    void CheckEnableShortCut();

    config::InventoryType CurrentTab() const { return curTab; }
    const std::optional<userdata::PetCollectData>& Pet() const { return petCollectData; }
    PetInfoContainer* InfoContainer() const { return petInfoContainer; }
    features::PetManagerInventoryView* Inventory() const;
    ui::ShortCutFindItem* ShortCut() const;

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void NotifySeenCategory(config::InventoryType tabType);

    config::InventoryType curTab = config::InventoryType::WEAPON;
    std::optional<userdata::PetCollectData> petCollectData;
    PetInfoContainer* petInfoContainer = nullptr;
};

class PetManagerPopupMediator final : public platform::inject::Mediator<PetManagerPopup> {
public:
    ~PetManagerPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    // The view's redraw, only while it is shown.
    void UpdateData();

    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

// Makes the pet the selected pet, then opens its manager.
class ShowPetManagerPopupCmd final : public ui::ShellShowPopupCmd<userdata::PetCollectData> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return PetManagerPopup::kTemplatePath; }
    void Execute(userdata::PetCollectData pet) override;
};

void RegisterPetManagerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
