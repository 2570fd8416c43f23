/*
 * Keeps what a dungeon's stage parts ask about the battle: the hero, the spawner, the gates, the
 * dead monsters and the clock. Deaths come in through AddDeadMonster, which owns the monsters and
 * files each one's spawn ticket in a sorted list. The stage-clear test matches those tickets
 * against the spawned-monster list of the stage last given to OnStageStart. Effects pass through
 * to the battle's effect spawning once SetEffectSpawning has supplied it.
 */
#include "dungeon/environment/DefaultEnvironment.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/effects/BattleEffects.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/physics/LayerMask.h"

namespace dungeon {

using platform::engine::SceneObject;

namespace {
const std::vector<SceneObject*> kNoGates;
}

DefaultEnvironment::DefaultEnvironment(Character* character, GameObjectSpawner* spawner,
                                       const std::vector<SceneObject*>* gates)
    : character_(character), spawner_(spawner) {
    core::NotNullReference::Check(character, "character");
    core::NotNullReference::Check(spawner, "spawner");
    core::NotNullReference::Check(gates, "gates");
    gates_ = *gates;
    for (auto* dead : {&deadMonstersSoFar_, &deadMonstersView_}) {
        *dead = platform::memory::TakeSpareList<const Monster*>();
        platform::memory::MakeRoom(*dead, kDeathsRoom);
    }
    deadMonsters_ = platform::memory::TakeSpareList<std::unique_ptr<Monster>>();
    platform::memory::MakeRoom(deadMonsters_, kDeathsRoom);
    deadSpawnIds_ = platform::memory::TakeSpareList<int32_t>();
    platform::memory::MakeRoom(deadSpawnIds_, kDeathsRoom);
    const int gateLayer = platform::physics::LayerMask::NameToLayer("Gate");
    for (SceneObject* gate : gates_) {
        core::NotNullReference::Check(gate, "gates");
        // A negative layer number means the name was not found; the gates then keep the layer they
        // have.
        if (gateLayer >= 0) gate->SetLayer(gateLayer);
    }
}

DefaultEnvironment::DefaultEnvironment(Character* character, GameObjectSpawner* spawner)
    : DefaultEnvironment(character, spawner, &kNoGates) {}

DefaultEnvironment::~DefaultEnvironment() {
    // The plain pointer lists go back before the owning list, so neither refers to monsters that
    // have already ended.
    platform::memory::GiveBackList(deadSpawnIds_);
    platform::memory::GiveBackList(deadMonstersView_);
    platform::memory::GiveBackList(deadMonstersSoFar_);
    // The monsters end here, their memory kept for the next ones.
    platform::memory::GiveBackList(deadMonsters_);
}

SceneObject& DefaultEnvironment::GetGateById(int32_t gateId) {
    const std::string name = fmt::format("Gate{0}", gateId);
    for (SceneObject* gate : gates_) {
        // The name must match exactly: id 3 finds "Gate3" but not "Gate30". A destroyed gate is
        // passed over before its name is read, so asking for one ends in the error below.
        if (!gate->IsDestroyed() && gate->Name() == name) return *gate;
    }
    throw core::InvalidOperationError(fmt::format("Cannot find gate of id '{0}'", gateId));
}

bool DefaultEnvironment::AreAllBeatableMonstersFromCurrentStageDead() const {
    // Before the first stage start the order is 0 and the list is not consulted; the flag at the
    // end answers alone.
    if (spawnedMonsterList_ && currentStageOrder_ > 0) {
        for (const SpawnedMonster& spawned : spawnedMonsterList_->SpawnedMonstersOfStage(currentStageOrder_)) {
            // A monster still loading blocks the clear; a failed load never does.
            if (spawned.IsPending()) return false;
            // Tested after the pending check, so even an unbeatable monster holds the stage back
            // while it loads.
            if (!spawned.IsBeatable() || spawned.IsFailed()) continue;
            // With beatable tickets 5 and 6 in the stage and {3, 5} dead, 6 is missing and the
            // stage is not clear; once the list is {3, 5, 6} the loop runs through.
            if (!std::binary_search(deadSpawnIds_.begin(), deadSpawnIds_.end(), spawned.TicketId())) return false;
        }
    }
    // Reached only when no listed monster holds the stage back, so setting the flag by hand does
    // not override a beatable one that is still alive.
    return areAllBeatableMonstersFromCurrentStageDead_;
}

void DefaultEnvironment::SpawnEffect(skills::EffectPathIndex index, platform::engine::Vector3 position,
                                     EffectArrived arrived) {
    if (!effects_ || !effectPaths_) {
        if (arrived) arrived(nullptr);
        return;
    }
    effects_->SpawnEffect(effectPaths_->GetEffectPath(index), position,
                          [arrived = std::move(arrived)](bool success, SceneObject* effect) {
                              // A failed spawn is reported as null whatever object came with it,
                              // so receivers need to test only the pointer.
                              if (arrived) arrived(success ? effect : nullptr);
                          });
}

void DefaultEnvironment::AddDeadMonster(std::unique_ptr<Monster> monster, bool isSpawnedByOthers) {
    core::NotNullReference::Check(monster, "monster");
    // Inserting at the upper bound keeps the order that binary_search relies on; ticket 5 put into
    // {2, 5, 9} gives {2, 5, 5, 9}.
    deadSpawnIds_.insert(std::upper_bound(deadSpawnIds_.begin(), deadSpawnIds_.end(), monster->SpawnId()),
                         monster->SpawnId());
    deadMonstersView_.push_back(monster.get());
    if (!isSpawnedByOthers) deadMonstersSoFar_.push_back(monster.get());
    // Done last because the move leaves monster null. The pointers stored above stay valid, as the
    // monster itself does not move, even when this list grows.
    deadMonsters_.push_back(std::move(monster));
}

void DefaultEnvironment::SetEffectSpawning(battle::BattleEffects* effects, skills::HackToolsForEffector* effectPaths) {
    effects_ = effects;
    effectPaths_ = effectPaths;
}

GameObjectCharacter::GameObjectCharacter(SceneObject* gameObject) : gameObject_(gameObject) {
    core::NotNullReference::Check(gameObject, "gameObject");
}

platform::engine::Vector3 GameObjectCharacter::Position() const { return gameObject_->GetTransform().Position(); }

bool GameObjectCharacter::IsDead() const { return !gameObject_->ActiveInHierarchy(); }

}  // namespace dungeon
