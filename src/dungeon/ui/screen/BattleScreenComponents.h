#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the hero's and the boss's views; every object field is
// a path of child names below the view:
// - "MainCharacterHealthBarView": "lb_name", "lb_lv", "lb_hpPercent",
//   "slider", "table_modifier", "bg" (the bar's background), "wg_pet";
// - "BossHealthBarView": "slider", "lb_name", "Table", "lb_hpPercent";
// - "ModifierStatusView": "sp_icon", "lb_duration";
// - "BossNamePopup": "startPos", "endPos", "lb_name", "bg", "smoothTween";
// - "WarningMaskView": "rend" (the quad), "curve" (keys as the tweens read
//   them), "duration", "loopCircle", "loopAlpha";
// - "HpPotionView": a skill button's fields and "sp_icon",
//   "sp_icon_challenge", "lb_quantity".
void RegisterBattleScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
