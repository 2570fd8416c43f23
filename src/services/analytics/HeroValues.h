#pragma once

#include <cstdint>

#include "services/analytics/GeneralEvents.h"

namespace userdata {
class MainCharacterData;
}

namespace services {

// The hero values of the general events, read from the hero's record and
// the tables of the running game (the hero table for the level, the dungeon
// table for the highest node); without the tables the level is 1 and the
// highest node "null".
GeneralData GeneralDataOf(const userdata::MainCharacterData& hero);
ScreenHeroData ScreenHeroDataOf(userdata::MainCharacterData& hero);
// The days claimed in the hero's current daily-login sheet.
int32_t DailyLoginCountOf(userdata::MainCharacterData& hero);

}  // namespace services
