/*
 * Answers a fighter's requests for its basic and level rows by looking them up in the hero or pet
 * table at every call. The table is fetched anew each time, so a lookup object holds only its ids
 * and, where it needs one, the config manager. Table rows go out through SharingTable, while the
 * pet level row is built on the spot.
 */
#include "config/fighters/StatLookups.h"

#include <string>

#include "config/economy/pets/PetConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"

namespace config {
namespace {

// The row, owned together with its table.
template <class Row, class Table>
std::shared_ptr<const Row> SharingTable(const std::shared_ptr<const Table>& table, const Row* row) {
    // This shared_ptr constructor points at the row but counts references on the table, so the row
    // is never deleted by itself. A null row gives a plain null pointer that holds no table.
    return row ? std::shared_ptr<const Row>(table, row) : nullptr;
}

}  // namespace

FindHeroBasicStats::FindHeroBasicStats(int32_t groupId, int32_t subId, std::shared_ptr<ConfigManager> configManager)
    : groupId(groupId), subId(subId), configManager(std::move(configManager)) {}

std::shared_ptr<const HeroBasicStats> FindHeroBasicStats::HeroBasicStats() {
    auto heroes = configManager->GetConfig<HeroConfig>();
    return heroes ? SharingTable<config::HeroBasicStats>(heroes, heroes->FindHeroAdvanceStats(groupId, subId))
                  : nullptr;
}

FindHeroLevelStats::FindHeroLevelStats(int32_t groupId, int32_t subId, int32_t level,
                                       std::shared_ptr<ConfigManager> configManager)
    : groupId(groupId), subId(subId), level(level), configManager(std::move(configManager)) {}

std::shared_ptr<const HeroLevelStats> FindHeroLevelStats::HeroLevelStats() {
    auto heroes = configManager->GetConfig<HeroConfig>();
    return heroes ? SharingTable<config::HeroLevelStats>(heroes, heroes->FindHeroBasicStats(groupId, subId, level))
                  : nullptr;
}

PetFindBasicStats::PetFindBasicStats(std::shared_ptr<ConfigManager> configManager, int32_t groupId, int32_t subId)
    : configManager(std::move(configManager)), groupId(groupId), subId(subId) {}

std::shared_ptr<const HeroBasicStats> PetFindBasicStats::HeroBasicStats() {
    auto pets = configManager->GetConfig<PetConfig>();
    // A pet table that is not loaded gives null here, whereas RequiredTable would throw.
    if (!pets) return nullptr;
    return SharingTable<config::HeroBasicStats>(pets, pets->FindHeroAdvanceStats(groupId, subId));
}

std::shared_ptr<const HeroLevelStats> PetFindLevelStats::HeroLevelStats() {
    auto row = std::make_shared<config::HeroLevelStats>();
    row->groupId = groupId;
    row->id = subId;
    row->Atk = 0;
    row->HP = 0;
    // Group id 7 gives the tag "PET_7".
    row->aiTag = "PET_" + std::to_string(groupId);
    return row;
}

}  // namespace config
