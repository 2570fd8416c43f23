/*
 * Reads both fighters' health off the battle's board and writes the text summary of a finished
 * run. The two steps are separate, so health can be taken while the entity world exists and passed
 * to DuelSummary later as plain numbers.
 */
#include "app/arena/ArenaDuelReport.h"

#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "core/BlackBoard.h"
#include "core/Service.h"
#include "dungeon/arena/SelectArenaRuneParameter.h"
#include "features/arena/DuelArenaStaticData.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace app {

namespace {

// Leaves both outputs untouched for a missing fighter or one without a health component, so the
// caller's zeros stand. The casts cut the fraction: 812.7 reads as 812, and 0.4 as 0 although some
// health is left.
void ReadHealth(const core::Entity* fighter, int32_t& health, int32_t& maximum) {
    const auto* component = fighter != nullptr ? fighter->GetComponent<battle::HealthComponent>() : nullptr;
    if (component == nullptr) return;
    health = static_cast<int32_t>(component->CurHealth());
    maximum = static_cast<int32_t>(component->MaxHealth());
}

std::string RuneName(const std::optional<config::ArenaRuneInfo>& rune) { return rune ? rune->runeType : "none"; }

// No duel data or no pair gives a single "none". With a pair, each side is named on its own, as in
// "none for the hero, HASTE for the opponent".
std::string RunesText() {
    const auto duel = core::Service::Get<features::DuelArenaStaticData>();
    const auto& pair = duel ? duel->GetRuneParameter() : nullptr;
    if (!pair) return "none";
    return fmt::format("{0} for the hero, {1} for the opponent", RuneName(pair->allianecRune), RuneName(pair->enemyRune));
}

}  // namespace

ArenaDuelHealth ArenaDuelHealthOf(const core::BlackBoard& dungeonBlackBoard) {
    ArenaDuelHealth health;
    auto* world = dungeonBlackBoard.GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD);
    if (world == nullptr) return health;
    ReadHealth(world->TagManager().GetEntity(battle::BattleUtils::MAIN_CHARACTER_TAG), health.hero, health.heroMax);
    // The opponent is the first entity of the enemy group; the count is checked first because the
    // group may be empty.
    const auto& enemies = world->GroupManager().GetEntities(battle::BattleUtils::ENEMY_GROUP);
    ReadHealth(enemies.Count() > 0 ? enemies.Get(0) : nullptr, health.opponent, health.opponentMax);
    return health;
}

std::string DuelSummary(const RunEntry& entry, int32_t seed, const std::string& heroName, const std::string& result,
                        float seconds, const std::optional<ArenaDuelHealth>& health) {
    // An entry without a duel is reported with the default values of Duel.
    const RunEntry::Duel duel = entry.duel.value_or(RunEntry::Duel{});
    std::string summary = fmt::format("Arena duel: {0}\nSeed: {1}\nHero: {2}\n", duel.opponent, seed, heroName);
    summary += fmt::format("Opponent: {0} {1}, rank {2}\n", helpers::EnumToString(static_cast<userdata::ArenaTier>(duel.tier)),
                           duel.division, duel.rank);
    summary += fmt::format("Runes: {0}\n", RunesText());
    summary += fmt::format("Result: {0}\nDuel time: {1:.1f} s\n", result, seconds);
    // Without health the two HP lines are left out, which tells an unread board apart from
    // fighters at zero.
    if (health) {
        summary += fmt::format("Hero HP: {0}/{1}\nOpponent HP: {2}/{3}\n", health->hero, health->heroMax, health->opponent,
                               health->opponentMax);
    }
    return summary;
}

}  // namespace app
