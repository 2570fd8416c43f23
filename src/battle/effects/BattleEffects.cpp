#include "battle/effects/BattleEffects.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/SeededDraws.h"
#include "battle/effects/EffectPool.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/loop/SimTimeEngine.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace battle {

namespace {

// Below any battle time: an entry that was never used.
constexpr float kNeverSpawned = -std::numeric_limits<float>::infinity();

// Each pooled effect directly under the holder leaves it and goes back to
// the pool as it does at its own end (sizes put back, then returned).
void ReturnPooledChildren(EffectPool& pool, platform::engine::SceneObject& holder) {
    for (int i = holder.ChildCount(); i-- > 0;) {
        platform::engine::SceneObject& child = *holder.GetChild(i);
        if (!EffectPool::IsPoolItem(child)) continue;
        if (auto* autoReturn = child.GetComponent<av::ParticleAutoReturnToPool>()) autoReturn->DescaleEffect();
        child.SetParent(pool.InstanceParent());
        pool.Return(child);
    }
}

}  // namespace

BattleEffects::EffectRestriction::EffectRestriction(skills::HackToolsForEffector& effectPaths) {
    for (const skills::EffectPathIndex index : affected_effects) {
        const std::string& path = effectPaths.GetEffectPath(index);
        if (path.empty()) continue;  // an effect the table leaves out spawns nothing anyway
        paths.push_back(path);
        if (!TimesOf(path)) {
            std::array<float, max> never;
            never.fill(kNeverSpawned);
            spawnTimesByEffectPaths.emplace_back(path, never);
        }
    }
}

bool BattleEffects::EffectRestriction::IsRestricted(std::string_view path) const {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

std::array<float, BattleEffects::EffectRestriction::max>* BattleEffects::EffectRestriction::TimesOf(std::string_view path) {
    for (auto& [restricted, times] : spawnTimesByEffectPaths) {
        if (restricted == path) return &times;
    }
    return nullptr;
}

bool BattleEffects::EffectRestriction::IsUsable(std::string_view path, float now) const {
    if (!IsRestricted(path)) return true;
    for (const auto& [restricted, times] : spawnTimesByEffectPaths) {
        if (restricted != path) continue;
        return std::any_of(times.begin(), times.end(), [now](float time) { return now > time + cooldown; });
    }
    return true;
}

void BattleEffects::EffectRestriction::RecordUse(std::string_view path, float now) {
    auto* times = TimesOf(path);
    if (!times) return;
    for (float& time : *times) {
        if (now > time + cooldown) {
            time = now;
            return;
        }
    }
}

BattleEffects::BattleEffects(platform::engine::Scene& scene, core::ResourcesLoader& resourcesLoader,
                             skills::HackToolsForEffector& effectPaths, const core::BlackBoard& dungeonBlackBoard,
                             const FrameCounter& frames)
    : scene_(scene),
      resourcesLoader_(resourcesLoader),
      effectPaths_(effectPaths),
      dungeonBlackBoard_(dungeonBlackBoard),
      frames_(frames) {
    for (uint32_t made = 0; made < kFirstRecords; ++made) pending_[pending_.Take()].path.reserve(kPathRoom);
    // Given back last first, so that spawns take them in the order made.
    for (uint32_t record = kFirstRecords; record-- > 0;) pending_.Give(record);
}

BattleEffects::~BattleEffects() = default;

float BattleEffects::Now() const {
    return static_cast<float>(frames_.GetCurrentFrame()) * static_cast<float>(core::SimTimeEngine::kStepMs) / 1000.0f;
}

platform::engine::SceneObject& BattleEffects::SpawnEffect(const std::string& path, platform::engine::Vector3 position,
                                                          SpawnCallback callback) {
    if (!effectRestriction_) effectRestriction_ = std::make_unique<EffectRestriction>(effectPaths_);
    const float now = Now();
    // The scene keeps a root's name too (its index of root names).
    const platform::memory::TextReserve::Lending lending(texts_);
    // Proxies come and go with every hit: their names take the room ended
    // objects' names left.
    constexpr std::string_view kProxyPrefix = "Proxy-";
    if (!effectRestriction_->IsUsable(path, now)) return scene_.CreateObject(texts_.Take(kProxyPrefix, path));
    effectRestriction_->RecordUse(path, now);
    platform::engine::SceneObject& proxy = scene_.CreateObject(texts_.Take(kProxyPrefix, path));
    proxy.GetTransform().SetPosition(position);
    if (path.empty()) return proxy;
    // Both answers name the one record; the first that comes releases it.
    const PendingTicket ticket = Hold(path, proxy.Handle(), std::move(callback));
    resourcesLoader_.Load(core::LoadAssetRequest(
        texts_.Take(path),
        [ticket](std::shared_ptr<const platform::engine::Asset> asset) {
            // The spawn's callback may load again, and a loader that keeps its
            // requests in a growing list then frees this function while it
            // runs: nothing of it is read after that callback.
            const PendingTicket held = ticket;
            BattleEffects* effects = platform::engine::LiveSerial::Find<BattleEffects>(held.helper);
            PendingSpawn* spawn = effects ? effects->Pending(held) : nullptr;
            if (!spawn) return;  // the battle is over, or the spawn was answered
            // The callback may end the battle, and with it this helper.
            const SpawnCallback callback = std::move(spawn->callback);
            effects->Arrive(spawn->path, spawn->proxy,
                            std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset), callback);
            if (BattleEffects* still = platform::engine::LiveSerial::Find<BattleEffects>(held.helper)) still->Release(held);
        },
        [ticket](const std::string& error) {
            BattleEffects* effects = platform::engine::LiveSerial::Find<BattleEffects>(ticket.helper);
            PendingSpawn* spawn = effects ? effects->Pending(ticket) : nullptr;
            if (!spawn) return;
            const SpawnCallback callback = std::move(spawn->callback);
            core::DLog::LogError("Error spawn effect for path " + spawn->path + " Error msg: " + error);
            effects->Release(ticket);
            callback(false, nullptr);
        }));
    return proxy;
}

BattleEffects::PendingTicket BattleEffects::Hold(const std::string& path, platform::engine::ObjectHandle proxy,
                                                 SpawnCallback callback) {
    const uint32_t record = pending_.Take();
    PendingSpawn& spawn = pending_[record];
    spawn.path.assign(path);  // within the capacity an earlier path left
    spawn.proxy = std::move(proxy);
    spawn.callback = callback ? std::move(callback) : [](bool, platform::engine::SceneObject*) {};
    spawn.inUse = true;
    return {serial_.Serial(), record, ++spawn.ticket};
}

BattleEffects::PendingSpawn* BattleEffects::Pending(const PendingTicket& ticket) {
    PendingSpawn* spawn = pending_.Find(ticket.record);
    return spawn && spawn->inUse && spawn->ticket == ticket.ticket ? spawn : nullptr;
}

void BattleEffects::Release(const PendingTicket& ticket) {
    PendingSpawn* spawn = Pending(ticket);
    if (!spawn) return;
    // Left as a fresh record is, but for the path's storage and the count
    // of uses.
    spawn->path.clear();
    spawn->proxy = {};
    spawn->callback = nullptr;
    spawn->inUse = false;
    pending_.Give(ticket.record);
}

void BattleEffects::Arrive(const std::string& path, platform::engine::ObjectHandle proxyHandle,
                           std::shared_ptr<const platform::engine::SceneTemplate> effectTemplate,
                           const SpawnCallback& callback) {
    try {
        // A new pooled copy names itself and its objects.
        std::optional<platform::memory::TextReserve::Lending> lending(std::in_place, texts_);
        platform::engine::SceneObject* proxy = proxyHandle.Get();
        if (!proxy) throw std::runtime_error(fmt::format("The proxy of effect '{0}' is gone", path));
        if (!effectTemplate) throw std::runtime_error(fmt::format("'{0}' is not a template", path));
        auto* pool = dungeonBlackBoard_.GetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL);
        platform::engine::SceneObject* instance = nullptr;
        if (pool && pool->IsPoolItem(*effectTemplate)) {
            instance = &pool->Obtain(path, effectTemplate);
        } else {
            core::DLog::LogError(fmt::format("Effect '{0}' is not configured to be pooled", path));
            auto made = scene_.Instantiate(*effectTemplate, proxy);
            if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
            instance = made.Value();
        }
        if (instance->Parent() != proxy) instance->SetParent(proxy, false);
        instance->GetTransform().SetLocalPosition({});
        constexpr std::string_view kProxySuffix = "-proxy";
        proxy->SetName(texts_.Take(instance->Name(), kProxySuffix));
        lending.reset();
        callback(true, instance);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        callback(false, nullptr);
    }
}

void BattleEffects::Recycle(platform::engine::SceneObject* object) {
    if (!object) return;
    auto* pool = dungeonBlackBoard_.GetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL);
    if (pool && pool->IsPoolItem(*object)) {
        pool->Return(*object);
        return;
    }
    if (pool) ReturnPooledChildren(*pool, *object);
    platform::engine::SceneObject::Destroy(*object);
}

}  // namespace battle
