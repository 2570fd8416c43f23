#pragma once

#include <memory>
#include <vector>

#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/stats/CapEntityAbilities.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {

class ConfigManager;
class HeroConfig;
class PetData;

// The rows of a basic-abilities computation.
struct BasicAbilitiesParameter {
    std::shared_ptr<const HeroLevelStats> heroLevelStats;
    std::shared_ptr<const HeroBasicStats> heroBasicStats;
    bool isHero = false;
};

// What a hero-and-equipment computation adds to the rows. The pointed-to
// records belong to the caller and must outlive the computation.
struct HeroAndEquipmentAbilitiesParameter {
    BasicAbilitiesParameter basic;
    const std::vector<userdata::EquipmentCollectData>* equipmentCollectDatas = nullptr;
    const userdata::MasteryData* masteryData = nullptr;
    PetData* petData = nullptr;
    bool isHero = false;
};

// The stat aggregation of fighters: every block is computed anew from the
// tables of the registry it is given (nothing is remembered between calls,
// so a changed hero never reads a stale block).
struct EntityStatMapTool {
    // The level row, then the basic row, added into an empty block: capped
    // by the basic row's group and id (their cap row in `heroConfig`) for a
    // hero, plain otherwise. Missing rows, or a hero without the hero table,
    // throw core::NullReferenceError.
    static std::unique_ptr<EntityAbilities> GetBasicAbilities(const BasicAbilitiesParameter& parameter,
                                                              const HeroConfig* heroConfig);
    // The basic abilities; then per piece, in order, its stat data at its
    // enhance level and awaken experience and the stats of its filled rune
    // slots, and for a hero the health per kill of its weapon passive; then
    // for a hero each mastery's stat at its level above 0; then the pet's
    // share stats, each added in place. Answers a capped block of the basic
    // row's group and id.
    static std::unique_ptr<CapEntityAbilities> GetHeroAndEquipmentAbilities(
        ConfigManager& configs, const HeroAndEquipmentAbilitiesParameter& parameter);
    // With a pet, for each of its share stats in order, the pet's total of
    // that stat times the share added to the hero's stat of the share type.
    static void BonusStatFromPet(ConfigManager& configs, EntityAbilities& abilities, PetData* petData);
};

}  // namespace config
