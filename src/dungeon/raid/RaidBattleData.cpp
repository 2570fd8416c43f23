/*
 * Tallies the damage of each raid party member and ranks the hero by it. A dealer's id is traced
 * to a record, directly or through the pet lists of the members' entities, and the damage lands on
 * that record. Ranking sorts a copy, so the stored list keeps its order and the pet search keeps
 * its precedence.
 */
#include "dungeon/raid/RaidBattleData.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/view/PetListComponent.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"

namespace dungeon {

// The pointer aims into the vector, so a later CreatRecord may leave it dangling: use it at once
// and don't store it.
RaidContributorRecord* RaidBattleData::Find(int32_t id) {
    const auto record = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
    return record == records.end() ? nullptr : &*record;
}

bool RaidBattleData::CreatRecord(int32_t entityId, int32_t level, const std::string& name, bool isMain) {
    // A refused duplicate also leaves mainCharacterId as it was, even with isMain set.
    if (Find(entityId) != nullptr) {
        core::DLog::LogError(fmt::format("The raid battle already records the fighter {0}", entityId));
        return false;
    }
    records.push_back(RaidContributorRecord{entityId, level, name, 0});
    if (isMain) mainCharacterId = entityId;
    return true;
}

const RaidContributorRecord* RaidBattleData::GetContributorRecord(int32_t id) const {
    // Own ids are searched through the whole list before any pet list is read, so a fighter with a
    // record is never credited to another member.
    const auto own = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
    if (own != records.end()) return &*own;
    if (entityWorld == nullptr) return nullptr;
    for (const RaidContributorRecord& record : records) {
        const core::Entity* member = entityWorld->GetEntity(record.id);
        const auto* pets = member ? member->GetComponent<battle::PetListComponent>() : nullptr;
        if (pets == nullptr) return nullptr;
        const std::vector<int32_t>& ids = pets->PetEntities();
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return &record;
    }
    return nullptr;
}

void RaidBattleData::OnEntityDealDamage(int32_t id, float damage) {
    // The lookup returns a const record, so its id goes through Find for a writable one; that
    // can't miss, as the id comes from the same list.
    if (const RaidContributorRecord* credited = GetContributorRecord(id)) Find(credited->id)->totalDamage += damage;
}

std::vector<RaidContributorRecord> RaidBattleData::GetSortedContributorRecords() const {
    std::vector<RaidContributorRecord> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.totalDamage > b.totalDamage; });
    return sorted;
}

int32_t RaidBattleData::GetMainCharacterRank() const {
    const std::vector<RaidContributorRecord> sorted = GetSortedContributorRecords();
    const auto hero = std::find_if(sorted.begin(), sorted.end(), [this](const auto& r) { return r.id == mainCharacterId; });
    if (hero == sorted.end()) return 1;
    // With damages hero 0, second 0, third 40 the stable sort puts the hero at place 2, but this
    // gives 3.
    if (hero->totalDamage <= 0) return static_cast<int32_t>(sorted.size());
    return static_cast<int32_t>(hero - sorted.begin()) + 1;
}

}  // namespace dungeon
