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
#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectPool.h"
#include "platform/engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace battle {

FighterWorld::FighterWorld(const FighterWorldServices& services)
    : services(services),
      fighterEntities(std::make_unique<skills::EntityFighterEntities>(services.entityWorld)),
      triggers(std::make_unique<FighterTriggerWorld>(*this, *fighterEntities, services.time)),
      statusLoops(services.sounds ? std::make_unique<av::HeldLoops>(*services.sounds) : nullptr) {}

FighterWorld::~FighterWorld() = default;

void FighterWorld::HoldStatusLoop(const std::string& effectPath) {
    if (statusLoops) statusLoops->Hold(services.sounds->Config().GetStatusLoopPath(effectPath));
}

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
    if (services.entityWorld.GetEntity(id) == nullptr) return nullptr;
    auto& fighter = fighters[id];
    if (!fighter) fighter = std::make_unique<FighterModifierEntity>(*this, id);
    return fighter.get();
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
    effect.GetTransform().SetPosition(position);
    return effect;
}

void FighterWorld::RecycleEffect(platform::engine::SceneObject& effect) {
    EffectPool* pool = Effects();
    if (pool != nullptr && EffectPool::IsPoolItem(effect)) {
        pool->Return(effect);
    } else {
        platform::engine::SceneObject::Destroy(effect);
    }
}

}  // namespace battle
