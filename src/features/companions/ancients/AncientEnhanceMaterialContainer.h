#pragma once

#include <optional>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/companions/ancients/AncientMediator.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EquipmentView;

// One chosen material in the relic panel's strip; a tap gives it back.
class AncientEnhanceMaterialView final : public AwakenMaterialView {};

// The relic being enhanced, the 20 cells of the chosen materials, the level
// they would reach with its share of the next level, their count and soul
// price, and the enhance button.
class AncientEnhanceMaterialContainer final : public platform::inject::View {
public:
    static constexpr std::size_t kMaterialViews = 20;
    // Where a new material starts before the strip lays it into its place.
    static constexpr float kArrivalX = 500.0f;

    platform::engine::ObjectHandle mainItemContainer, lb_lv, lb_percent, lb_materialCount, lb_price, table_price,
        ProgressBar, btn_enhance, grid;
    dungeon::ControlLinks links;

    void Show(const userdata::EquipmentCollectData& piece);
    // Sends the relic with a copy of the chosen materials.
    void Enhance();
    // The piece takes the first cell showing none.
    void AddMaterial(const userdata::EquipmentCollectData& piece);
    // The first cell showing the piece empties.
    void RemoveMaterial(const userdata::EquipmentCollectData& piece);
    void UpdateData();
    const std::vector<AncientEnhanceMaterialView*>& MaterialViews() const { return materialViews; }

protected:
    void OnViewAwake() override;

private:
    void ShowInCell(AwakenMaterialView& cell, const userdata::EquipmentCollectData& piece, int index);

    std::optional<userdata::EquipmentCollectData> mainAncient;
    EquipmentView* equipmentView = nullptr;
    std::vector<AncientEnhanceMaterialView*> materialViews;
};

class AncientEnhanceMaterialContainerMediator final : public AncientMediator<AncientEnhanceMaterialContainer> {
protected:
    void Follow(const platform::inject::InjectionBinder& signals, AncientEnhanceMaterialContainer& view) override;
};

void RegisterAncientEnhanceMaterialComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
