#pragma once

#include "helpers/DistinctEnumValues.h"
#include "helpers/EnumNames.h"

namespace av {

// The places that have their own music track in the sound settings.
enum class MusicScene {
    MAP_1 = 2,
    MAP_2 = 3,
    MAP_3 = 4,
    MENU_MEMORYSHARD = 5,
    MEMORYSHARD_DROP_IN_COMBAT = 6,
    CHALLENGE_MAP = 8,
    BLOODYTOWER = 9,
    ARENA = 11,
    RAID = 12,
    MAP_4 = 13,
    DAILY_CHALLENGE = 14,
    MAP_5 = 15,
    // Scenes the game names without a fixed number: numbered after the last
    // fixed one, so no two members share a value.
    CHARACTER_SELETION = 16,
    WORLDMAP = 17,
    MAIN = 18,
    TITLE = 19,
    // A boss fight, from the boss's entrance on.
    BOSS_BATTLE = 20,
};

constexpr auto EnumNames(MusicScene) {
    return helpers::MakeEnumNames<MusicScene>("MusicScene", {
        {MusicScene::MAP_1, "MAP_1"},
        {MusicScene::MAP_2, "MAP_2"},
        {MusicScene::MAP_3, "MAP_3"},
        {MusicScene::MENU_MEMORYSHARD, "MENU_MEMORYSHARD"},
        {MusicScene::MEMORYSHARD_DROP_IN_COMBAT, "MEMORYSHARD_DROP_IN_COMBAT"},
        {MusicScene::CHALLENGE_MAP, "CHALLENGE_MAP"},
        {MusicScene::BLOODYTOWER, "BLOODYTOWER"},
        {MusicScene::ARENA, "ARENA"},
        {MusicScene::RAID, "RAID"},
        {MusicScene::MAP_4, "MAP_4"},
        {MusicScene::DAILY_CHALLENGE, "DAILY_CHALLENGE"},
        {MusicScene::MAP_5, "MAP_5"},
        {MusicScene::CHARACTER_SELETION, "CHARACTER_SELETION"},
        {MusicScene::WORLDMAP, "WORLDMAP"},
        {MusicScene::MAIN, "MAIN"},
        {MusicScene::TITLE, "TITLE"},
        {MusicScene::BOSS_BATTLE, "BOSS_BATTLE"},
    });
}

static_assert(helpers::HasDistinctValues<MusicScene>(), "two MusicScene members share a number");

}  // namespace av
