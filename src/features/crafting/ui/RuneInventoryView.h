#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

// A cell's mark of the rune manager's chosen rune (its wgSelect); the two
// kinds differ in when they apply.
class ChosenRuneOverlay : public dungeon::IOverlay {
public:
    ChosenRuneOverlay(userdata::Rune rune, platform::engine::ObjectHandle wgSelect)
        : rune(std::move(rune)), wgSelect(std::move(wgSelect)) {}
    void OnEnable() override;
    void OnDisable() override;
    int Priority() const override { return 1; }

protected:
    // Whether the cell's stack is the chosen rune, and whether a piece is
    // being edited.
    bool IsChosen() const;
    bool EditsPiece() const;

    userdata::Rune rune;

private:
    platform::engine::ObjectHandle wgSelect;
};

// The chosen rune, when no piece is being edited.
class RuneInventoryOverlay final : public ChosenRuneOverlay {
public:
    using ChosenRuneOverlay::ChosenRuneOverlay;
    bool IsEnable() const override { return IsChosen() && !EditsPiece(); }
};

// The reforge rune chosen for the piece being edited.
class ReforgeRuneInventoryOverlay final : public ChosenRuneOverlay {
public:
    using ChosenRuneOverlay::ChosenRuneOverlay;
    bool IsEnable() const override {
        return IsChosen() && EditsPiece() && userdata::RuneTypeExtends::IsReforgeRune(rune.type);
    }
};

// A rune manager cell. A tap offers the rune for the piece being edited, or
// reopens the rune manager on it when no piece is.
class RuneInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_quantity, sp_rarity, sp_icon, wg_select;

    static const std::vector<dungeon::WidgetBinding<RuneInventoryItemView>>& WidgetBindings();
    void ClickItem();

protected:
    void OnShow(const userdata::ICollectData& item) override;
    // The chosen-rune mark and the chosen-reforge-rune mark, both on wg_select.
    std::vector<std::shared_ptr<dungeon::IOverlay>> Overlay() override;
};

// A row of five rune cells; drags on the cells scroll the grid.
class RuneInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

// The rune manager's grid of rune stacks.
class RuneInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Rune/RuneInventoryRowView";

    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>&, const dungeon::ShowInventoryParameter&) override {}
};

void RegisterRuneInventoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
