/*
 * Names the set-up steps that the header's Bind templates bind, and joins such lists for a mode.
 * Nothing ties the names to the bindings, so a step added, dropped or moved must change in both
 * places.
 */
#include "dungeon/modes/SharedSetUpSteps.h"

namespace dungeon {

std::vector<std::string> BattleWorldStepNames() {
    return {"InitBattleEnvirnomentCmd", "InitEntityWorldCmd", "InitEntityTemplateCmd", "InitBattleFieldSystemCmd"};
}

std::vector<std::string> PoolAndHudStepNames() {
    return {"InitBattleGizmoDrawCmd", "PreloadSkillPrefabCommand", "InitMonsterPoolCommand", "InitEffectPoolCommand",
            "InitHUDPrefabConfigCmd", "InitBattleInterfaceCmd",    "InitHUDPoolCmd"};
}

std::vector<std::string> SetUpStepNames(std::initializer_list<std::vector<std::string>> runs) {
    std::vector<std::string> names;
    for (const std::vector<std::string>& run : runs) names.insert(names.end(), run.begin(), run.end());
    return names;
}

}  // namespace dungeon
