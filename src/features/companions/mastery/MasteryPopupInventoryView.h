#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/inventory/IOverlay.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Covers a rune stack the bench cannot take while a mastery is trained: one
// of another kind ("RUNE_NOT_MATCH"), or one whose every rune is on the
// bench already ("OUT_OF_STOCK").
class MasteryInventoryOverlay final : public dungeon::IOverlay {
public:
    MasteryInventoryOverlay(userdata::Rune rune, platform::engine::ObjectHandle container)
        : rune(std::move(rune)), container(std::move(container)) {}
    void OnEnable() override;
    void OnDisable() override;
    bool IsEnable() const override;
    int Priority() const override { return 1; }

private:
    bool IsOtherKind() const;

    userdata::Rune rune;
    platform::engine::ObjectHandle container;
};

// A rune stack of the mastery screen, its count less the runes of it on the
// bench. A tap puts one rune on the bench while the bench leaves the mastery
// below its highest level; past that it shows "TRAIN_MASTERY_REACH_MAX_LEVEL".
class MasteryPopupInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_quantity, sp_rarity, sp_icon, wg_select;

    static const std::vector<dungeon::WidgetBinding<MasteryPopupInventoryItemView>>& WidgetBindings();

    void ClickItem();
    // The stack shown; null for an empty cell.
    const userdata::Rune* GetRune() const { return collectData ? collectData->AsRune() : nullptr; }
    // The stack's count less the runes of it on the bench, never below 0.
    int32_t ShownCount() const;

protected:
    void OnShow(const userdata::ICollectData& item) override;
    std::vector<std::shared_ptr<dungeon::IOverlay>> Overlay() override;
};

// A row of five stacks; drags on them scroll the grid.
class MasteryPopupInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The mastery screen's grid of rune stacks.
class MasteryPopupInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Mastery/MasteryInventoryRowView";

    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>&, const dungeon::ShowInventoryParameter&) override {}
};

void RegisterMasteryInventoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
