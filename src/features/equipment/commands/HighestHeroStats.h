#pragma once

namespace dungeon {
class AchievementLogic;
class HeroProgress;
}  // namespace dungeon
namespace userdata {
class MainCharacterData;
}

namespace features {

// After a change of what the hero wears or how strong its pieces are: the
// hero's final attack, defence and hit points, with everything it wears at
// its present level, are offered to its record of highest values, and the
// rise of each (0 for a weaker outfit) goes to the attack, armour and hit
// point achievements. Without progress or fighter data nothing changes; a
// failure is logged.
void UpdateHighestHeroStats(userdata::MainCharacterData& hero, dungeon::HeroProgress* progress,
                            dungeon::AchievementLogic* achievements);

}  // namespace features
