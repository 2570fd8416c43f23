#include "features/tutorial/groups/TutorialGroup0.h"

#include "config/dungeon/DungeonConfig.h"
#include "services/state/PlayState.h"

namespace features {

bool TutorialGroup0::Condition(dungeon::TutorialKey) const {
    const auto dungeons = app::PlayState()->GetConfig<config::DungeonConfig>();
    const config::Dungeon* tutorial = dungeons ? dungeons->GetTutorialDungeon() : nullptr;
    return tutorial != nullptr && app::PlayState()->GetCurrentAdventureDungeonEnter() == tutorial->id;
}

}  // namespace features
