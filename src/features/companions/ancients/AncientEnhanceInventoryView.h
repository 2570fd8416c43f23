#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/inventory/IOverlay.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/companions/ancients/AncientMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/EquipmentCollectData.h"

namespace dungeon {
class AwakenLevelView;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class AncientEnhanceMaterialData;

// The mark of a relic cell whose piece is a chosen material.
class AncientEnhanceInventoryOverlay final : public dungeon::IOverlay {
public:
    // The marker may be null; the selection outlives the overlay.
    AncientEnhanceInventoryOverlay(const AncientEnhanceMaterialData& selection,
                                   std::optional<userdata::EquipmentCollectData> equipmentCollectData,
                                   platform::engine::SceneObject* wgSelect)
        : selection(selection), equipmentCollectData(std::move(equipmentCollectData)), wgSelect(wgSelect) {}

    void OnEnable() override;
    void OnDisable() override;
    bool IsEnable() const override;
    int Priority() const override { return 1; }

private:
    const AncientEnhanceMaterialData& selection;
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;
    platform::engine::SceneObject* wgSelect;
};

// A relic that may feed the one being enhanced: a tap chooses it or gives it
// back, marked while chosen.
class AncientEnhanceInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    static constexpr float kBadgeX = -56.0f;
    static constexpr float kBadgeY = 40.0f;

    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, wg_tier, wg_select;
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<AncientEnhanceInventoryItemView>>& WidgetBindings();

    // Gives back a chosen piece; refuses a choice past 20 materials or once
    // the chosen ones reach the relic's last level, with a tooltip; else
    // chooses it.
    void ClickItem();
    // A piece given back: the cell showing it drops its mark.
    void Refresh(const userdata::EquipmentCollectData& piece);
    // The piece the cell shows; none for an empty cell.
    std::optional<userdata::EquipmentCollectData> Piece() const;

protected:
    void OnShow(const userdata::ICollectData& item) override;
    std::vector<std::shared_ptr<dungeon::IOverlay>> Overlay() override;
};

class AncientEnhanceInventoryItemMediator final : public AncientMediator<AncientEnhanceInventoryItemView> {
protected:
    void Follow(const platform::inject::InjectionBinder& signals, AncientEnhanceInventoryItemView& view) override;
};

// A row of five relics; drags on them scroll the grid.
class AncientEnhanceInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The relics the hero may feed, with the inventory's slot counter and the
// slot purchase.
class AncientEnhanceInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Equipment/AncientEnhanceInventoryRowView";

    platform::engine::ObjectHandle lb_slotcount, btn_buyslot;
    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>& list,
                         const dungeon::ShowInventoryParameter& shown) override;
};

void RegisterAncientEnhanceInventoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
