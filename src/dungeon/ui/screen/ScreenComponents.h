#pragma once

namespace platform::engine {
class ComponentRegistry;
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
//   animates the effect.
void RegisterDungeonScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
