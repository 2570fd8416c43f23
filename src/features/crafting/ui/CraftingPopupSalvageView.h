#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class AwakenMaterialView;
class CraftingMaterialView;
class CraftingPopupSalvageView;
class EquipmentView;
class IItem;

// One picked piece in the salvage strip, drawn as an awaken material cell
// (each later pick above the earlier ones). A simple cell shows only its
// frame and first skill icon; the last pick shows in full. A tap puts the
// piece back.
class SalvageEquipmentView final : public platform::engine::Component {
public:
    AwakenMaterialView* material = nullptr;
    EquipmentView* picture = nullptr;
    // The view whose hero and tables the cell is drawn with.
    const CraftingPopupSalvageView* strip = nullptr;

    void ShowSimple(std::shared_ptr<const IItem> equipmentCollectData, int index, bool isSimple);
    void Hide();
    void Remove();
    const std::shared_ptr<const IItem>& Item() const;
};

// The salvage tab: the pieces picked (up to 20) with their count, the kinds
// of powder they can yield, and the Salvage button. The picks live in the
// crafting data manager; each redraw shows those the hero still owns.
class CraftingPopupSalvageView final : public platform::inject::View {
public:
    static constexpr std::size_t kEquipmentViews = 20;
    static constexpr std::size_t kMaterialViews = 4;
    static constexpr const char* kSoulLinkDescKey = "SALVAGE_SOUL_LINK_BONUS_DESC";

    platform::engine::ObjectHandle lbEquipmentCount, lbDesc, objEmptyItem, btnSalvage, gridEquipments, gridMaterials;
    dungeon::ControlLinks links;

    void Show();
    void Hide();
    void UpdateData();
    void Salvage();

    const std::vector<SalvageEquipmentView*>& EquipmentViews() const { return equipmentViews; }
    const std::vector<CraftingMaterialView*>& MaterialViews() const { return materialViews; }
    // The powder rarities the picks can yield, highest first.
    std::vector<userdata::CraftingMaterial> PossibleMaterials(const std::vector<std::shared_ptr<const IItem>>& picks) const;

protected:
    void OnViewAwake() override;

private:
    // The picks whose pieces the hero still owns, as they stand now; the
    // others are dropped from the picks.
    std::vector<std::shared_ptr<const IItem>> OwnedPicks() const;
    void ShowPicks(const std::vector<std::shared_ptr<const IItem>>& picks);
    void ShowMaterials(const std::vector<std::shared_ptr<const IItem>>& picks);
    void ShowSoulLinkDesc();

    std::vector<SalvageEquipmentView*> equipmentViews;
    std::vector<CraftingMaterialView*> materialViews;
};

// Redraws the salvage view after each pick change.
class CraftingPopupSalvageMediator final : public dungeon::ListeningMediator<CraftingPopupSalvageView> {
public:
    void OnRegister() override;
};

void RegisterCraftingSalvageComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
