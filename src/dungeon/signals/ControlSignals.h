#pragma once

#include <vector>

#include "core/signals/Signal.h"
#include "dungeon/signals/DungeonSignalParameters.h"

namespace dungeon {

// Controls and HUD. For the Hide... signals, true hides.

struct ClickButtonSkillSignal : core::Signal<> {};
// The potions to use.
struct UseHpPotionSignal : core::Signal<int32_t> {};
struct OnUseHpPotionSuccessSignal : core::Signal<> {};
// True pauses the battle's time, false resumes it.
struct PauseDungeonTimeSignal : core::Signal<bool> {};
struct ShowDungeonPausePopupSignal : core::Signal<> {};
struct ShowJoyStickSignal : core::Signal<> {};
struct StopMoveJoyStickSignal : core::Signal<> {};
struct ShowButtonAttackSignal : core::Signal<> {};
struct ShowButtonJumpSignal : core::Signal<> {};
struct ShowButtonDashSignal : core::Signal<> {};
// The skill buttons to show.
struct ShowButtonSkillSignal : core::Signal<std::vector<ButtonSkillType>> {};
struct HideUserButtonSignal : core::Signal<bool> {};
struct HideMainCharacterHealthInfoSignal : core::Signal<bool> {};
struct HideDungeonObjectiveSignal : core::Signal<bool> {};
struct HideDungeonStageViewSignal : core::Signal<bool> {};
struct HideHpPotionViewSignal : core::Signal<bool> {};
// The player chose another controller layout for the hero.
struct OnChangeControllerLayoutSignal : core::Signal<> {};

}  // namespace dungeon
