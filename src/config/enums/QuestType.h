#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// The kind of a live-event quest (the anniversary quests, and the progress
// a battle reports for them).
enum class QuestType : int32_t {
    KILL_MONSTER = 0,
    UPGRADE_EQUIPMENT = 1,
    SPEND_SOUL = 2,
    SPEND_CRYSTAL = 3,
    PLAY_ADVENTURE = 4,
    OPEN_CARD = 5,
    FIGHT_ARENA = 6,
    PLAY_TOWER = 7,
};

constexpr auto EnumNames(QuestType) {
    using E = QuestType;
    return helpers::MakeEnumNames<E>("QuestType", {
        {E::KILL_MONSTER, "KILL_MONSTER"},
        {E::UPGRADE_EQUIPMENT, "UPGRADE_EQUIPMENT"},
        {E::SPEND_SOUL, "SPEND_SOUL"},
        {E::SPEND_CRYSTAL, "SPEND_CRYSTAL"},
        {E::PLAY_ADVENTURE, "PLAY_ADVENTURE"},
        {E::OPEN_CARD, "OPEN_CARD"},
        {E::FIGHT_ARENA, "FIGHT_ARENA"},
        {E::PLAY_TOWER, "PLAY_TOWER"},
    });
}

// What a war quest counts.
enum class XmasWarQuestType : int32_t { KILL_MONSTER = 0, KILL_BOSS = 1, WIN = 2 };

constexpr auto EnumNames(XmasWarQuestType) {
    using E = XmasWarQuestType;
    return helpers::MakeEnumNames<E>("XmasWarQuestType", {
        {E::KILL_MONSTER, "KILL_MONSTER"},
        {E::KILL_BOSS, "KILL_BOSS"},
        {E::WIN, "WIN"},
    });
}

}  // namespace config
