#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dungeon {

// One fighter's share of a raid battle's damage to the boss.
struct RaidContributorRecord {
    int32_t id = 0;
    int32_t level = 0;
    std::string name;
    float totalDamage = 0;
};

// Who hurt the raid boss and by how much, kept on the battle's board under
// "raidBattleData". The hero is the contributor of the id given at
// construction.
class RaidBattleData {
public:
    explicit RaidBattleData(int32_t mainCharacterId) : mainCharacterId(mainCharacterId) {}

    // Adds the damage to the fighter's record, making the record at its
    // first hit; the level and name are the latest given.
    void AddDamage(int32_t id, int32_t level, const std::string& name, float damage);

    // Highest total damage first; equal totals keep the order in which the
    // fighters first hit.
    std::vector<RaidContributorRecord> GetSortedContributorRecords() const;
    // The hero's place from 1 in that order. A hero who never hit the boss
    // comes after every contributor, so it cannot take the best rewards.
    int32_t GetMainCharacterRank() const;

private:
    int32_t mainCharacterId;
    std::vector<RaidContributorRecord> records;
};

}  // namespace dungeon
