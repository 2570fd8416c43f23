/*
 * Gives each entity asked for by id one lasting view and gathers the battle's effects, materials
 * and status sounds around it. A lookup asks the entity world first and the kept views second, and
 * makes a view only when both steps call for it. Effects are taken from and returned to the pool
 * found on the battle blackboard, and the trigger and frame access objects are built along with
 * the world and share its services.
 */
#include "battle/fighter/FighterWorld.h"

#include "av/sound/HeldLoops.h"
#include "av/sound/SoundManager.h"
#include "battle/fighter/FighterModifierEntity.h"
#include "battle/fighter/FighterTriggerWorld.h"
#include "battle/fighter/SceneRenderMaterial.h"
#include "skills/assembly/EntityFighterEntities.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/PagedPlaces.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectPool.h"
#include "platform/engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace battle {

// The fighters' views by entity id, made in places of one page: the page and
// the id list have room for a battle's fighters from the start, so a battle
// that meets its fighters by the hundred takes one allocation for them all
// (a larger one a page more). They go with the battle in descending id
// order.
class FighterWorld::Views {
public:
    Views() { byId.reserve(kFirstRoom); }
    // The views were made by placement new, so nothing else runs their destructors. This body runs
    // before the members go, while the places still hold the views' memory.
    ~Views() {
        for (auto fighter = byId.rbegin(); fighter != byId.rend(); ++fighter) fighter->second->~FighterModifierEntity();
    }
    // A copy would hold the same pointers and destroy each view twice.
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;

    FighterModifierEntity* Find(int32_t id) const {
        // On a miss the search lands on the next higher id, hence the comparison below: with ids
        // 3, 7 and 9, asking for 5 lands on 7 and gives null.
        const auto found = LowerBound(id);
        return found != byId.end() && found->first == id ? found->second : nullptr;
    }

    // The id must not have a view yet; no duplicate is looked for here, and FindFighter calls Find
    // first. Inserting at the lower bound keeps the order the binary search depends on. Later
    // inserts move only the pointers in the list, so the returned reference stays good.
    FighterModifierEntity& Make(FighterWorld& world, int32_t id) {
        auto* made = new (places.Take()) FighterModifierEntity(world, id);
        try {
            byId.insert(LowerBound(id), {id, made});
        } catch (...) {
            // The view did not get into the list, so the destructor of Views would not reach it.
            made->~FighterModifierEntity();
            throw;
        }
        return *made;
    }

private:
    using Entry = std::pair<int32_t, FighterModifierEntity*>;
    static constexpr std::size_t kFirstRoom = 256;

    std::vector<Entry>::const_iterator LowerBound(int32_t id) const {
        return std::lower_bound(byId.begin(), byId.end(), id, [](const Entry& entry, int32_t key) { return entry.first < key; });
    }

    core::PagedPlaces<FighterModifierEntity, kFirstRoom> places;
    // In id order.
    std::vector<Entry> byId;
};

// Members are built in the order the header declares them: the trigger world takes
// *fighterEntities and so must come after it. They go in reverse, the status loops first and the
// views last.
FighterWorld::FighterWorld(const FighterWorldServices& services)
    : services(services),
      fighters(std::make_unique<Views>()),
      fighterEntities(std::make_unique<skills::EntityFighterEntities>(services.entityWorld)),
      triggers(std::make_unique<FighterTriggerWorld>(*this, *fighterEntities, services.time)),
      statusLoops(services.sounds ? std::make_unique<av::HeldLoops>(*services.sounds) : nullptr) {}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
FighterWorld::~FighterWorld() = default;

void FighterWorld::HoldStatusLoop(const std::string& effectPath) {
    if (statusLoops) statusLoops->Hold(services.sounds->Config().GetStatusLoopPath(effectPath));
}

// The loop path is worked out again from the effect path, so a release must name the same
// effectPath as its hold.
void FighterWorld::ReleaseStatusLoop(const std::string& effectPath) {
    if (statusLoops) statusLoops->Release(services.sounds->Config().GetStatusLoopPath(effectPath));
}

FighterWorld& FighterWorld::Of(const core::BlackBoard& blackBoard) {
    auto* world = blackBoard.GetEntry<FighterWorld*>(BLACKBOARD_KEY);
    if (world == nullptr) throw core::NullReferenceError("The battle blackboard holds no fighter world");
    return *world;
}

skills::FighterEntities& FighterWorld::FighterEntities() { return *fighterEntities; }

std::shared_ptr<const skills::RenderMaterial> FighterWorld::LoadMaterial(const std::string& path) {
    if (services.resourcesLoader == nullptr) {
        throw core::InvalidOperationError(fmt::format("No resources loader to load material '{0}'", path));
    }
    return LoadSceneRenderMaterial(*services.resourcesLoader, path);
}

skills::ModifierEntity* FighterWorld::GetEntity(int32_t id) { return FindFighter(id); }

FighterModifierEntity* FighterWorld::FindFighter(int32_t id) {
    // Asked before the kept views, so the view of an entity that has left is no longer handed out,
    // though it stays stored. An entity found later under the same id gets that same view.
    if (services.entityWorld.GetEntity(id) == nullptr) return nullptr;
    if (FighterModifierEntity* kept = fighters->Find(id)) return kept;
    return &fighters->Make(*this, id);
}

EffectPool* FighterWorld::Effects() const {
    if (services.dungeonBlackBoard == nullptr) return nullptr;
    return services.dungeonBlackBoard->GetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL);
}

platform::engine::SceneObject& FighterWorld::SpawnEffect(const std::string& path, skills::Vector3 position) {
    EffectPool* pool = Effects();
    if (pool == nullptr) {
        throw core::InvalidOperationError(fmt::format("No effect pool to spawn '{0}' from", path));
    }
    platform::engine::SceneObject& effect = pool->Obtain(path);
    // A pooled object may have been used before, so it is placed anew at every spawn.
    effect.GetTransform().SetPosition(position);
    return effect;
}

// The caller must let go of the effect in either case. With no pool to be found, even a pool item
// is destroyed.
void FighterWorld::RecycleEffect(platform::engine::SceneObject& effect) {
    EffectPool* pool = Effects();
    if (pool != nullptr && EffectPool::IsPoolItem(effect)) {
        pool->Return(effect);
    } else {
        platform::engine::SceneObject::Destroy(effect);
    }
}

}  // namespace battle
