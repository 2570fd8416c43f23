#pragma once

#include <initializer_list>
#include <vector>

#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The widget-binding rows every view of an item picture shares (its name,
// corner labels, tier, rarity and icon), then the view's own rows.
template <class View>
std::vector<dungeon::WidgetBinding<View>> ItemPictureBindings(std::initializer_list<dungeon::WidgetBinding<View>> own) {
    using platform::engine::ObjectHandle;
    std::vector<dungeon::WidgetBinding<View>> rows = {
        {"lb_name", [](View& v) -> ObjectHandle& { return v.lb_name; }},
        {"lb_leftTop", [](View& v) -> ObjectHandle& { return v.lb_leftTop; }},
        {"lb_rightTop", [](View& v) -> ObjectHandle& { return v.lb_rightTop; }},
        {"lb_tier", [](View& v) -> ObjectHandle& { return v.lb_tier; }},
        {"sp_rarity", [](View& v) -> ObjectHandle& { return v.sp_rarity; }},
        {"sp_icon", [](View& v) -> ObjectHandle& { return v.sp_icon; }},
        {"wg_tier", [](View& v) -> ObjectHandle& { return v.wg_tier; }},
    };
    rows.insert(rows.end(), own);
    return rows;
}

// The same, with the picture's three skill icons.
template <class View>
std::vector<dungeon::WidgetBinding<View>> ItemPictureWithSkillsBindings(
    std::initializer_list<dungeon::WidgetBinding<View>> own) {
    using platform::engine::ObjectHandle;
    auto rows = ItemPictureBindings<View>({
        {"skillIcon0", [](View& v) -> ObjectHandle& { return v.skillIcon[0]; }},
        {"skillIcon1", [](View& v) -> ObjectHandle& { return v.skillIcon[1]; }},
        {"skillIcon2", [](View& v) -> ObjectHandle& { return v.skillIcon[2]; }},
    });
    rows.insert(rows.end(), own);
    return rows;
}

}  // namespace features
