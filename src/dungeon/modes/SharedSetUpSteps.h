#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/InitBattleEnvirnomentCmd.h"
#include "dungeon/setup/InitBattleFieldSystemCmd.h"
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitEntityTemplateCmd.h"
#include "dungeon/setup/InitEntityWorldCmd.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/ui/hud/InitHUDPoolCmd.h"

// The runs of set-up steps the battle modes share, each bound onto a mode's
// sequence and named for its list of steps in the same order. Only the
// modes' own sources include this.
namespace dungeon {

// The battle's world: its environment, entity world, templates and field.
template <class Sequence>
Sequence& BindBattleWorldSteps(Sequence& sequence) {
    return sequence.template To<InitBattleEnvirnomentCmd>()
        .template To<InitEntityWorldCmd>()
        .template To<InitEntityTemplateCmd>()
        .template To<InitBattleFieldSystemCmd>();
}
std::vector<std::string> BattleWorldStepNames();

// The gizmos, the skill, monster and effect pools and the battle HUD.
template <class Sequence>
Sequence& BindPoolAndHudSteps(Sequence& sequence) {
    return sequence.template To<InitBattleGizmoDrawCmd>()
        .template To<PreloadSkillPrefabCommand>()
        .template To<InitMonsterPoolCommand>()
        .template To<InitEffectPoolCommand>()
        .template To<InitHUDPrefabConfigCmd>()
        .template To<InitBattleInterfaceCmd>()
        .template To<InitHUDPoolCmd>();
}
std::vector<std::string> PoolAndHudStepNames();

// The names of the shared runs in order, then the mode's own steps.
std::vector<std::string> SetUpStepNames(std::initializer_list<std::vector<std::string>> runs);

}  // namespace dungeon
