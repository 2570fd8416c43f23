#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class EntityWorld;
}

namespace dungeon {

// One fighter's share of a raid battle's damage to the boss.
struct RaidContributorRecord {
    int32_t id = 0;
    int32_t level = 0;
    std::string name;
    float totalDamage = 0;
};

// Who hurt the raid boss and by how much, kept on the battle's board under
// "raidBattleData": one record per party member, made as the member
// spawns, in that order. Damage by a member's pet counts for the member;
// damage dealt before a member's record exists, and the monsters' damage,
// is not counted.
class RaidBattleData {
public:
    // The world must outlive the records; without one no pet is found.
    explicit RaidBattleData(const core::EntityWorld* entityWorld = nullptr) : entityWorld(entityWorld) {}

    // A record of damage 0 for the member's entity; the hero's record
    // (isMain) is the one ranked. A second record of an id is refused:
    // false, logged.
    bool CreatRecord(int32_t entityId, int32_t level, const std::string& name, bool isMain);
    // Adds the damage to the record credited for the dealer, if any.
    void OnEntityDealDamage(int32_t id, float damage);
    // The record of the dealer, else the first record (in order) whose
    // entity has the dealer among its pets. The walk ends at a record whose
    // entity is gone or has no pet list. Null when none is credited.
    const RaidContributorRecord* GetContributorRecord(int32_t id) const;

    // In the order the records were made.
    const std::vector<RaidContributorRecord>& GetContributorRecords() const { return records; }
    // Highest total damage first; equal totals keep the order of making.
    std::vector<RaidContributorRecord> GetSortedContributorRecords() const;
    // The hero's place from 1 in that order. A hero who never hit the boss
    // comes after every record, so it cannot take the best rewards; a
    // battle without the hero's record ranks it 1.
    int32_t GetMainCharacterRank() const;
    int32_t MainCharacterId() const { return mainCharacterId; }

private:
    RaidContributorRecord* Find(int32_t id);

    const core::EntityWorld* entityWorld;
    std::vector<RaidContributorRecord> records;
    int32_t mainCharacterId = -1;
};

}  // namespace dungeon
