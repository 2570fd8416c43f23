/*
 * Ties the scripted first battle to its group: the constructor lets the script add its stages, and
 * the condition limits them to the tutorial dungeon.
 */
#include "features/tutorial/groups/TutorialGroup0.h"

#include <utility>

#include "config/dungeon/DungeonConfig.h"
#include "features/tutorial/firstbattle/NewTutorialGroup0Logic.h"
#include "services/state/PlayState.h"

namespace features {

TutorialGroup0::TutorialGroup0(std::string name, userdata::MainCharacterData& mainCharacterData,
                               FirstBattleSources sources)
    : BaseTutorialGroup(kId, std::move(name), mainCharacterData) {
    // The stages' callbacks hold the script, so it lives as long as they do.
    NewTutorialGroup0Logic::Make(*this, std::move(sources));
}

// The key is ignored; what counts is the dungeon being entered. A missing config or tutorial
// dungeon gives false, so the group stays out of other battles.
bool TutorialGroup0::Condition(dungeon::TutorialKey) const {
    const auto dungeons = app::PlayState()->GetConfig<config::DungeonConfig>();
    const config::Dungeon* tutorial = dungeons ? dungeons->GetTutorialDungeon() : nullptr;
    return tutorial != nullptr && app::PlayState()->GetCurrentAdventureDungeonEnter() == tutorial->id;
}

}  // namespace features
