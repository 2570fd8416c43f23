#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::ui {
class AtlasLibrary;
}

namespace dungeon {

// Lets templates name the battle screen's interface parts; every object
// field is a path of child names below the part:
// - "DungeonInterfaceView": "mainCharacterInfoContainer",
//   "bossInfoContainer", "objectiveContainer", "startContainer",
//   "topRightContainer", "inputContainer", "lb_time", "lb_node",
//   "lb_stage", "btn_pause", "wg_info", "buttonAutoPlayView",
//   "buttonAutoSkillView";
// - "DungeonObjectiveView": "table";
// - "DungeonObjectiveItemView": "colorUpdate", "colorCompleted" (RRGGBB or
//   RRGGBBAA), "lb_content", "tweenAlpha", "tweenPosition", "text",
//   "wgCompleted";
// - "DungeonStageLosingConditionView": "container", "lb_time",
//   "playTween", "lb_timeInTween", "tweenPosition", "start", "end";
// - "DungeonStartWarningContainer": "lb_mainText", "lb_subText",
//   "tweenShow", "tweenHide" (the objects holding the two alpha tweens);
// - "DungeonEffectGoNextStageView": no fields; its object's PlayTween
//   animates the effect;
// - "MainCharacterHealthBarView": "lb_name", "lb_lv", "lb_hpPercent",
//   "slider", "table_modifier", "bg" (the bar's background), "wg_pet";
// - "BossHealthBarView": "slider", "lb_name", "Table", "lb_hpPercent";
// - "ModifierStatusView": "sp_icon", "lb_duration";
// - "BossNamePopup": "startPos", "endPos", "lb_name", "bg", "smoothTween";
// - "WarningMaskView": "rend" (the quad), "curve" (keys as the tweens read
//   them), "duration", "loopCircle", "loopAlpha";
// - "HpPotionView": a skill button's fields and "sp_icon",
//   "sp_icon_challenge", "lb_quantity";
// - "BattlePetView": "sp_rarity", "sp_icon" (sprites), "lb_name" (a label);
// - "MainCharacterAvatarView": "sp_avatar" (a sprite);
// - "PickupItemView": "sp_bg", "sp_icon" (sprites);
// - "PetButtonSkillView": a skill button's fields and "sp_icon" (a sprite).
// The atlases (where a status icon's custom sprite is found) must outlive the
// registry.
void RegisterDungeonScreenComponents(platform::engine::ComponentRegistry& registry,
                                     const platform::ui::AtlasLibrary& atlases);

}  // namespace dungeon
