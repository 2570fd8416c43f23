#pragma once

namespace dungeon {

// The results of a daily-challenge run, without and with the demon
// invasion's share; the daily-challenge feature defines their fields.
struct ChallengeEndParameters;
struct ChallengeEndParametersWithDemonInvasion;

}  // namespace dungeon
