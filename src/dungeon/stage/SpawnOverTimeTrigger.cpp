/*
 * Spawns a planned number of monsters in timed batches and finishes when all of them are dead.
 * SetEnv and SetCookies come before the first Update. Each Update may start one batch and then
 * matches the environment's dead-monster records against the spawn tickets, which reach the
 * trigger through a callback. Tickets and deaths must both reach the planned total.
 */
#include "dungeon/stage/SpawnOverTimeTrigger.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/environment/Environment.h"
#include "dungeon/stage/StageCookies.h"
#include "platform/memory/RecycledCallable.h"
#include "skills/engine/BattleRandom.h"

namespace dungeon {

SpawnOverTimeTrigger::SpawnOverTimeTrigger(skills::BattleRandom* battleRandom) : battleRandom_(battleRandom) {
    core::NotNullReference::Check(battleRandom, "battleRandom");
}

void SpawnOverTimeTrigger::SetEnv(Environment& environment) {
    environment_ = &environment;
    // Set together with environment_, so the one null check in Update covers both pointers.
    gameObjectSpawner_ = &environment.GetGameObjectSpawner();
}

void SpawnOverTimeTrigger::SetCookies(const std::vector<std::string>& cookies) {
    monsterId_ = StageCookies::Text(cookies, 0);
    monsterCount_ = StageCookies::Integer(cookies, 1);
    spawnInterval_ = StageCookies::Decimal(cookies, 2);
    spawnCount_ = StageCookies::Integer(cookies, 3);
    spawnX_ = StageCookies::Decimal(cookies, 4);
    spawnY_ = StageCookies::Decimal(cookies, 5);
    xAxisAmplitude_ = StageCookies::Decimal(cookies, 6);
    xAxisDensity_ = StageCookies::Integer(cookies, 7);
    // Starts with a full interval behind it, so the first batch comes at the first update instead
    // of one interval later.
    elapsedTimeSinceLastSpawn_ = spawnInterval_;
    // Holds the planned total, not a running count: 3 monsters in 4 batches give 12 from the
    // start.
    monsterCountSoFar_ = monsterCount_ * spawnCount_;
    // Room for the planned monsters' tickets and deaths, made before the
    // battle needs it (a plan bigger than kPlannedRoom grows as it fills).
    const auto planned = static_cast<std::size_t>(std::clamp(monsterCountSoFar_, 0, kPlannedRoom));
    monsterSpawnIds_->reserve(planned);
    deadMonsters_.reserve(planned);
}

bool SpawnOverTimeTrigger::IsFinished() const {
    // A negative plan counts as 0; cast directly to size_t, it would become a huge number that is
    // never reached.
    const auto expected = static_cast<std::size_t>(std::max(monsterCountSoFar_, 0));
    return IsSpawnCompleted() && monsterSpawnIds_->size() == expected && deadMonsters_.size() == expected;
}

void SpawnOverTimeTrigger::Update(float dt, int32_t) {
    if (IsFinished()) return;
    core::NotNullReference::Check(environment_, "environment");
    elapsedTimeSinceLastSpawn_ += dt;
    if (spawnCountSoFar_ < spawnCount_ && elapsedTimeSinceLastSpawn_ >= spawnInterval_) {
        ++spawnCountSoFar_;
        // The overshoot is dropped: with an interval of 1.0 and steps of 0.4, later batches come
        // every 1.2 s.
        elapsedTimeSinceLastSpawn_ = 0.0f;
        SpawnBatch();
    }
    // Runs after the spawn, so tickets answered at once are already known, and also in updates
    // without a batch.
    CollectDeadMonsters();
}

void SpawnOverTimeTrigger::SpawnBatch() {
    // The callback holds the list weakly and does not capture this, so an answer arriving after
    // the trigger is gone is simply ignored.
    const std::weak_ptr<std::vector<int32_t>> spawnIds = monsterSpawnIds_;
    for (int32_t i = 0; i < monsterCount_; ++i) {
        gameObjectSpawner_->SpawnMonster(monsterId_, DrawSpawnX(), spawnY_, skills::SpawnSource::Dungeon_System,
                                         platform::memory::Recycled(
                                             [spawnIds](platform::engine::SceneObject*, int ticketId) {
                                                 if (auto ids = spawnIds.lock()) ids->push_back(ticketId);
                                             }));
    }
}

bool SpawnOverTimeTrigger::HasSpawnXCandidates(float xAxisAmplitude, int32_t xAxisDensity) {
    // A density above 0 also keeps SpawnXCandidate from dividing by zero; with no amplitude the
    // density is not used.
    return xAxisAmplitude == 0.0f || xAxisDensity > 0;
}

float SpawnOverTimeTrigger::SpawnXCandidate(float spawnX, float xAxisAmplitude, int32_t xAxisDensity, int32_t index) {
    // Evenly spaced points from the left edge of a band centred on spawnX. For spawnX 10,
    // amplitude 4 and density 4, indexes 0 to 3 give 8, 9, 10 and 11; the right edge, 12, would
    // need index 4.
    return spawnX - xAxisAmplitude * 0.5f +
           static_cast<float>(index) * xAxisAmplitude / static_cast<float>(xAxisDensity);
}

float SpawnOverTimeTrigger::DrawSpawnX() {
    // Returns without a draw. Drawing here as well would shift the seeded sequence for whatever
    // draws next.
    if (xAxisAmplitude_ == 0.0f) return spawnX_;
    if (!HasSpawnXCandidates(xAxisAmplitude_, xAxisDensity_)) {
        // This runs for each monster, so the flag keeps the warning to one per trigger.
        if (!loggedNoSpawnXCandidate_) {
            loggedNoSpawnXCandidate_ = true;
            core::DLog::LogWarning(fmt::format(
                "SpawnOverTimeTrigger of monster {0}: xAxisDensity {1} gives no spawn x in a band of {2}, spawning at "
                "spawnX {3}",
                monsterId_, xAxisDensity_, xAxisAmplitude_, spawnX_));
        }
        return spawnX_;
    }
    const int32_t index = battleRandom_->RandomRangeInteger(0, xAxisDensity_);
    return SpawnXCandidate(spawnX_, xAxisAmplitude_, xAxisDensity_, index);
}

void SpawnOverTimeTrigger::CollectDeadMonsters() {
    const std::vector<int32_t>& spawnIds = *monsterSpawnIds_;
    // Every known ticket already has its death, so there is nothing to look for until another
    // ticket arrives.
    if (deadMonsters_.size() >= spawnIds.size()) return;
    // The records only grow: those read before are read again only when a
    // new ticket of ours may have made one of them ours (a monster can die
    // before its spawn's answer reaches us).
    const std::span<const Monster* const> records = environment_->DeadMonstersSoFar();
    // If record 3 was passed over because its ticket was still unknown, the ticket's arrival
    // restarts the scan at 0 and finds it. A list shorter than the read position restarts it too.
    if (spawnIds.size() != spawnIdsWhenRead_ || records.size() < deadRecordsRead_) {
        spawnIdsWhenRead_ = spawnIds.size();
        deadRecordsRead_ = 0;
    }
    for (; deadRecordsRead_ < records.size(); ++deadRecordsRead_) {
        const Monster* dead = records[deadRecordsRead_];
        if (std::find(spawnIds.begin(), spawnIds.end(), dead->SpawnId()) == spawnIds.end()) continue;
        // Restarted scans meet the same records again, and without this test a death would count
        // twice. Records are compared by address and are not owned here.
        if (std::find(deadMonsters_.begin(), deadMonsters_.end(), dead) != deadMonsters_.end()) continue;
        deadMonsters_.push_back(dead);
    }
}

std::string SpawnOverTimeTrigger::UnfinishedReason() const {
    const auto expected = static_cast<std::size_t>(std::max(monsterCountSoFar_, 0));
    // Tests in the same order as IsFinished, so the text names the first condition that fails.
    if (!IsSpawnCompleted()) return "Spawn not completed";
    if (monsterSpawnIds_->size() != expected) {
        return fmt::format("monsterCountSoFar {0} != monsterSpawnIds.Count {1}, monster id {2}", monsterCountSoFar_,
                           monsterSpawnIds_->size(), monsterId_);
    }
    if (deadMonsters_.size() != expected) return "monsterCountSoFar != deadMonsters.Count";
    return "Unknown";
}

void SpawnOverTimeTrigger::AddProgress(StateHasher& hasher) const {
    hasher.Add(spawnCountSoFar_);
    hasher.Add(monsterCountSoFar_);
    hasher.Add(elapsedTimeSinceLastSpawn_);
    hasher.Add(static_cast<uint64_t>(deadMonsters_.size()));
    // Tickets are hashed in the order their answers arrived, while deaths go in only as a count.
    for (const int32_t spawnId : *monsterSpawnIds_) hasher.Add(spawnId);
}

std::string SpawnOverTimeTrigger::ToString() const {
    return fmt::format(
        "{0}: \n\t\t\t\t\tmonsterId: {1}, monsterCount: {2}, spawnInterval: {3}, spawnCount: {4}, spawnX: {5}, spawnY: "
        "{6}",
        "SpawnOverTimeTrigger", monsterId_, monsterCount_, spawnInterval_, spawnCount_, spawnX_, spawnY_);
}

}  // namespace dungeon
