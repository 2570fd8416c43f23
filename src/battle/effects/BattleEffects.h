#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pool/ReusedRecords.h"
#include "platform/engine/LiveSerial.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/SpareNames.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace core {
class BlackBoard;
class ResourcesLoader;
}  // namespace core

namespace platform::engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace battle {

class FrameCounter;

// The battle's effect spawning and recycling: effects load asynchronously
// and come from the battle's effect pool (blackboard VFX_POOL), and a few
// frequent effects are spawned at most three times in any 1.5 s of battle
// time (the battle's step count, never the wall clock).
class BattleEffects {
public:
    using SpawnCallback = std::function<void(bool success, platform::engine::SceneObject* effect)>;

    // Limits how often the frequent effects may be spawned.
    class EffectRestriction {
    public:
        static constexpr std::array<skills::EffectPathIndex, 4> affected_effects{
            skills::EffectPathIndex::HpLoop, skills::EffectPathIndex::HpPerKill, skills::EffectPathIndex::HpPerHit,
            skills::EffectPathIndex::LifeSteal};
        static constexpr int max = 3;
        static constexpr float cooldown = 1.5f;

        // Resolves the restricted effects' paths once.
        explicit EffectRestriction(skills::HackToolsForEffector& effectPaths);

        bool IsRestricted(std::string_view path) const;
        // Unrestricted paths always are; a restricted one when one of its
        // last spawns is more than the cooldown ago (or never happened).
        bool IsUsable(std::string_view path, float now) const;
        // Writes now into the first usable entry of a restricted path.
        void RecordUse(std::string_view path, float now);

        std::vector<std::string> paths;
        // Per restricted path, in the order of the paths, its max spawn times;
        // an entry never used is below any time.
        std::vector<std::pair<std::string, std::array<float, max>>> spawnTimesByEffectPaths;

    private:
        std::array<float, max>* TimesOf(std::string_view path);
    };

    // The scene, loader, effect table, blackboard and step counter must
    // outlive the helper.
    BattleEffects(platform::engine::Scene& scene, core::ResourcesLoader& resourcesLoader,
                  skills::HackToolsForEffector& effectPaths, const core::BlackBoard& dungeonBlackBoard,
                  const FrameCounter& frames);
    // Loads still under way then call back no more.
    ~BattleEffects();
    BattleEffects(const BattleEffects&) = delete;
    BattleEffects& operator=(const BattleEffects&) = delete;

    // A proxy object at the position at once; the effect arrives later as
    // its child and the callback gets (true, effect), or (false, null) when
    // the load or the spawn fails (logged). A restricted effect spawned too
    // often gives a bare object named "Proxy-" + path and no callback, as
    // does an empty path (no load).
    platform::engine::SceneObject& SpawnEffect(const std::string& path, platform::engine::Vector3 position,
                                               SpawnCallback callback);
    // Puts a pooled effect back into the pool, destroys anything else;
    // nothing for null. The pooled effects directly under an object that is
    // destroyed (a proxy with its effect) go back into the pool first, so
    // the pool can hand them out again.
    void Recycle(platform::engine::SceneObject* object);

    // Battle time in seconds.
    float Now() const;

private:
    // An effect on its way. The records are kept and reused, so that a
    // spawn allocates no record of its own once as many were under way at
    // once before; `ticket` tells this use of the record from earlier ones.
    // A load that is never answered keeps its record until the helper goes.
    // The helper is made with kFirstRecords of them, each with room for a
    // path of kPathRoom characters: a load is answered at the next drain, so
    // that many serve the spawns of a burst (a wave's last blow, with its
    // hits and souls) without any spawn of the battle making one.
    static constexpr uint32_t kFirstRecords = 16;
    static constexpr std::size_t kPathRoom = 64;
    // Each spawn names its proxy twice ("Proxy-" + path, then after the
    // effect) and asks for its path: texts about as long as a path. In a
    // first battle they are taken while every part of the battle reaches new
    // highs of live texts, so the thread's spares often have none fitting:
    // the reference battle's hits, souls and drops then take about 150
    // reserved rooms, a second battle about 20. The reserve is lent while a
    // spawn names its proxy and an arrival obtains its effect, so the
    // scene's index of root names and a new pooled copy's names take its
    // rooms too (a few more in a first battle).
    static constexpr std::size_t kReservedTexts = 160;
    struct PendingSpawn {
        std::string path;
        platform::engine::ObjectHandle proxy;
        SpawnCallback callback;
        uint32_t ticket = 0;
        bool inUse = false;
    };
    // What a load's answer carries: small and plain, so that the answer's
    // callbacks hold it without allocating.
    struct PendingTicket {
        uint64_t helper;  // the live serial of the helper that spawned
        uint32_t record;  // the index of its pending record
        uint32_t ticket;
    };

    PendingTicket Hold(const std::string& path, platform::engine::ObjectHandle proxy, SpawnCallback callback);
    // The record a ticket names while its spawn is still under way, else null.
    PendingSpawn* Pending(const PendingTicket& ticket);
    void Release(const PendingTicket& ticket);
    // Puts the loaded effect under its proxy and calls back.
    void Arrive(const std::string& path, platform::engine::ObjectHandle proxyHandle,
                std::shared_ptr<const platform::engine::SceneTemplate> effectTemplate, const SpawnCallback& callback);

    platform::engine::Scene& scene_;
    core::ResourcesLoader& resourcesLoader_;
    skills::HackToolsForEffector& effectPaths_;
    const core::BlackBoard& dungeonBlackBoard_;
    const FrameCounter& frames_;
    std::unique_ptr<EffectRestriction> effectRestriction_;
    platform::memory::TextReserve texts_{kReservedTexts, kPathRoom};
    // An answer that comes after its helper has gone finds no helper by the
    // serial and is dropped.
    platform::engine::LiveSerial serial_{this};
    // A record stays where it is while spawns made from a callback add
    // records.
    core::pool::ReusedRecords<PendingSpawn> pending_;
};

}  // namespace battle
