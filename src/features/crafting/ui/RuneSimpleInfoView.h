#pragma once

#include <vector>

#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The widget-binding rows of a cell that shows a stack: name, quantity,
// rarity frame and icon.
template <class View>
const std::vector<dungeon::WidgetBinding<View>>& StackCellBindings() {
    using platform::engine::ObjectHandle;
    static const std::vector<dungeon::WidgetBinding<View>> table = {
        {"lb_name", [](View& v) -> ObjectHandle& { return v.lb_name; }},
        {"lb_quantity", [](View& v) -> ObjectHandle& { return v.lb_quantity; }},
        {"sp_rarity", [](View& v) -> ObjectHandle& { return v.sp_rarity; }},
        {"sp_icon", [](View& v) -> ObjectHandle& { return v.sp_icon; }},
    };
    return table;
}

// A rune stack's cell in the rune popups: name, count, rarity frame, icon.
class RuneSimpleInfoView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_quantity, sp_rarity, sp_icon;

    static const std::vector<dungeon::WidgetBinding<RuneSimpleInfoView>>& WidgetBindings() {
        return StackCellBindings<RuneSimpleInfoView>();
    }

protected:
    void OnShow(const userdata::ICollectData& item) override;
};

}  // namespace features
