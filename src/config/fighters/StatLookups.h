#pragma once

#include <cstdint>
#include <memory>

#include "config/heroes/HeroBasicStats.h"
#include "config/heroes/HeroLevelStats.h"

namespace config {

class ConfigManager;

// The row lookups a fighter record asks for its rows. A row of a table is
// handed out sharing the table's ownership, so it stays valid while a holder
// keeps it, even after the table is replaced; a mode's lookup may answer a
// fresh scaled copy at every call.

// The basic row of one fighter kind, or null.
class IFindBasicStats {
public:
    virtual ~IFindBasicStats() = default;
    virtual std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() = 0;
};

// The level row of one fighter kind at one level, or null.
class IFindLevelStats {
public:
    virtual ~IFindLevelStats() = default;
    virtual std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() = 0;
};

// The hero table's basic row of a hero (its FindHeroAdvanceStats).
class FindHeroBasicStats final : public IFindBasicStats {
public:
    FindHeroBasicStats(int32_t groupId, int32_t subId, std::shared_ptr<ConfigManager> configManager);
    std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() override;

private:
    int32_t groupId;
    int32_t subId;
    std::shared_ptr<ConfigManager> configManager;
};

// The hero table's level row of a hero at a level (its FindHeroBasicStats).
class FindHeroLevelStats final : public IFindLevelStats {
public:
    FindHeroLevelStats(int32_t groupId, int32_t subId, int32_t level, std::shared_ptr<ConfigManager> configManager);
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;

private:
    int32_t groupId;
    int32_t subId;
    int32_t level;
    std::shared_ptr<ConfigManager> configManager;
};

// The pet table's basic row of a pet kind.
class PetFindBasicStats final : public IFindBasicStats {
public:
    PetFindBasicStats(std::shared_ptr<ConfigManager> configManager, int32_t groupId, int32_t subId);
    std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() override;

private:
    std::shared_ptr<ConfigManager> configManager;
    int32_t groupId;
    int32_t subId;
};

// A new level row with attack 0, health 0 and the AI tag "PET_" and the
// group id: pets gain nothing from levels.
class PetFindLevelStats final : public IFindLevelStats {
public:
    PetFindLevelStats(int32_t groupId, int32_t subId) : groupId(groupId), subId(subId) {}
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;

private:
    int32_t groupId;
    int32_t subId;
};

}  // namespace config
