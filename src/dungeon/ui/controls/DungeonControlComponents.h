#pragma once

namespace platform::engine {
class ComponentFields;
class ComponentRegistry;
}  // namespace platform::engine

namespace platform::ui {
class AtlasLibrary;
}

namespace dungeon {

class ButtonSkillView;

// Lets templates name the battle pad's controls; every object field is a
// path of child names below the control:
// - "UserButtonInputLayout": "btn_jump", "btn_dash", "btn_attack",
//   "container_skill1" ... "container_skill4", "container_ancient1",
//   "container_ancient2", "container_jump", "container_dash",
//   "container_attack" (what the controller layout moves), "controllerContainer",
//   "joyStick", "autoPlay" (the auto-play switch), "fxBtnAttack";
// - "SkillInputLayoutTemplate": "btn_jump", "btn_dash", "btn_attack",
//   "container_skill1" ... "container_skill3", "container_skill_ultimate",
//   "container_ancient1", "container_ancient2";
// - "JoyStick": "target" (the thumb), "background" (the base),
//   "clampRadius" (100), "strength" (10), "ignoreTimeScale";
// - "ButtonSkillView": "sp_bg", "lb_cooldown", "lb_level", "wg_lock",
//   "wg_cooldown", "widgetSilent", "fx", "skillCharge" (the object with
//   the charge pips); "ButtonAncientSkillView": the same and
//   "ancientCharge" (the object of the uses-left view);
// - "SkillChargeView": "grid" (the object laying out the pips), "charge"
//   (the list of the pips' paths, one sprite each);
// - "AncientSkillChargeView": "container", "lbChargeCount";
// - "ButtonAutoPlayView": "sp_bg", "fx" (shown while auto-play is on);
// - "ButtonAutoSkillView": "sp_bg" (a behaviour of developer builds only).
// The skill icons draw from the atlas holding them, the arcane form's locks
// from "AtlasElement"; the atlases must outlive the registry.
void RegisterDungeonControlComponents(platform::engine::ComponentRegistry& registry,
                                      const platform::ui::AtlasLibrary& atlases);

// Reads a skill button's object fields, as "ButtonSkillView" names them,
// into its links (for the kinds of skill button other screens register);
// its icons draw from the atlases, when given.
void ReadSkillButtonFields(ButtonSkillView& button, const platform::engine::ComponentFields& fields,
                           const platform::ui::AtlasLibrary* atlases = nullptr);

}  // namespace dungeon
