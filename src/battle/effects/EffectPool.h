#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "core/ListenerList.h"
#include "core/pool/Pool.h"
#include "platform/memory/RecycledFamily.h"
#include "skills/engine/projectiles/EffectPool.h"

namespace platform::engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace battle {

class EffectGameObjectItem;

// An effect template the pool knows, by its resource path.
struct PrefabItem {
    std::string prefabPath;
    std::shared_ptr<const platform::engine::SceneTemplate> prefab;
};

// The battle's pool of effect objects, one per battle scene (on the
// blackboard under DungeonBlackBoardName::VFX_POOL as EffectPool*). It holds
// instances of each effect template, hands a free one out by template path
// or template, and takes it back when the effect ends (the effect's
// ParticleAutoReturnToPool returns it by itself). An effect template is
// pooled when its root carries EffectGameObjectItem. Each template has at
// most kMaxInstancesPerTemplate instances that still exist: past them,
// obtaining is refused as by a pool's use limit, and the first refusal is
// logged.
class EffectPool final : public skills::EffectPool,
                         public av::ParticleAutoReturnToPool::EffectPool,
                         public std::enable_shared_from_this<EffectPool> {
public:
    using ObtainingListener = core::Delegate<void(EffectGameObjectItem&)>;

    static constexpr int kMaxInstancesPerTemplate = 64;
    static constexpr const char* kItemComponentName = "EffectGameObjectItem";

    // Warmed instances, and the paths of the templates that could not be
    // instantiated (each logged), in template order.
    struct WarmupResult {
        struct Instance {
            std::string prefabPath;
            platform::engine::SceneObject* instance = nullptr;
        };
        std::vector<Instance> instances;
        std::vector<std::string> failedPaths;
    };

    // A pool of the templates, making its instances in the scene, under the
    // parent when one is given (both must outlive the pool); runs Init.
    static std::shared_ptr<EffectPool> Create(platform::engine::Scene& scene, std::vector<PrefabItem> effectPrefabs,
                                              platform::engine::SceneObject* parent = nullptr);
    // The battle's pool before it starts: a pool of the templates that are
    // pooled (the others are left out without a log), with each one's
    // initial instances made and put back.
    static std::shared_ptr<EffectPool> CreateWarmedUp(platform::engine::Scene& scene,
                                                      std::vector<PrefabItem> effectPrefabs);
    ~EffectPool() override;

    // Rebuilds the definitions and a new pool from the templates: ids 1, 2,
    // 3, ... in template order. A template without EffectGameObjectItem is
    // logged ("Effect '{0}' does not have component '{1}'") and skipped; a
    // path or template listed again is logged and keeps its first id.
    // Instances of the old pool are no longer tracked.
    void Init();
    // Appends the templates whose path is not known yet, in order, then Init.
    void UpdateList(const std::vector<PrefabItem>& m_effectPrefabs);
    // Obtains each template's initialSize instances (one when below 1), in
    // template order. The caller returns them all at once, so they exist,
    // inactive, before the battle starts.
    WarmupResult Warmup();

    // An instance of the template with that path: the first free one in
    // creation order, or a new one. Throws core::ArgumentError "Prefab with
    // path '{0}' not presented in pool. Maybe it has not been added yet." for
    // an unknown path, core::InvalidOperationError "Pooled objects count for
    // id '{0}' reach maximum of '{1}'" past the instance limit.
    platform::engine::SceneObject& Obtain(std::string_view prefabPath);
    // The same by template; an unknown one throws core::ArgumentError
    // "Prefab name {name} not presented in pool. May be EffectGameObjectItem
    // has not been added to it.".
    platform::engine::SceneObject& Obtain(const platform::engine::SceneTemplate& prefab);
    // Registers the template under the path first when the path is unknown
    // (core::ArgumentError "Effect '{0}' does not have component '{1}'" for
    // a template that is not pooled), then obtains by path.
    platform::engine::SceneObject& Obtain(const std::string& prefabPath,
                                          std::shared_ptr<const platform::engine::SceneTemplate> prefab);
    // skills::EffectPool: a scene object template (by path, registered on
    // demand) or a skill object template (by template), placed at position.
    platform::engine::SceneObject* Obtain(const skills::ObjectTemplate& effectTemplate,
                                          skills::Vector3 position) override;

    // Deactivates the instance and runs its return actions. Throws
    // core::ArgumentError "Returning item is null" for an object that is no
    // pooled effect.
    void Return(platform::engine::SceneObject& item) override;
    void Return(EffectGameObjectItem* item);

    // Told of every hand-out (the dungeon pause pauses what appears while it
    // is paused).
    void ListenToObtaining(ObtainingListener callback) { obtainedItemCallback_.Add(callback); }
    void UnlistenToObtaining(const ObtainingListener& callback) { obtainedItemCallback_.Remove(callback); }
    core::ListenerHandle ListenToObtaining(std::function<void(EffectGameObjectItem&)> callback) {
        return obtainedItemCallback_.Add(std::move(callback));
    }
    void UnlistenToObtaining(core::ListenerHandle handle) { obtainedItemCallback_.Remove(handle); }

    // Every instance handed out since the last Init, once each, in the order
    // of its first hand-out; one destroyed since may be among them (IsGone).
    std::vector<std::shared_ptr<EffectGameObjectItem>> ShowAllGameObjectItems() const { return gameObjectItems_; }

    // Whether the object, or the template's root, carries EffectGameObjectItem.
    static bool IsPoolItem(const platform::engine::SceneObject& object);
    static bool IsPoolItem(const platform::engine::SceneTemplate& effectTemplate);

    const std::vector<PrefabItem>& EffectPrefabs() const { return effectPrefabs_; }
    platform::engine::Scene& OwnerScene() const { return scene_; }
    platform::engine::SceneObject* InstanceParent() const { return parent_; }

private:
    struct Passkey {};

public:
    EffectPool(Passkey, platform::engine::Scene& scene, std::vector<PrefabItem> effectPrefabs,
               platform::engine::SceneObject* parent);

private:
    friend class EffectGameObjectItemFactory;

    struct Known {
        std::string_view prefabPath;  // a lasting text
        const platform::engine::SceneTemplate* prefab = nullptr;
        int instances = 0;  // that still exist
        int made = 0;       // ever, numbering the instances' names
        bool limitLogged = false;
    };

    // Adds a definition for a pooled template; its id comes from the counter.
    int AddDefinition(const PrefabItem& item, core::pool::Config* config);
    platform::engine::SceneObject& ObtainById(int id);
    // Drops the instances of the id whose objects were destroyed (with a
    // character they followed, or with the scene), so they no longer count
    // towards the limit; answers how many.
    int ForgetDestroyedInstances(int id);
    // The number the next instance of the id is named with.
    int NextItemIndex(int id) const { return known_.at(static_cast<std::size_t>(id - 1)).made; }
    void Produced(int id, const std::shared_ptr<EffectGameObjectItem>& item);

    platform::engine::Scene& scene_;
    platform::engine::SceneObject* parent_;
    std::vector<PrefabItem> effectPrefabs_;
    std::unique_ptr<core::pool::Pool> pool_;
    // Keyed by lasting texts, on recycled nodes: the templates a battle
    // registers on demand take the memory an earlier battle's pool left.
    template <class Key>
    using IdByKey = std::map<Key, int, std::less<>, platform::memory::SizeClassAllocator<std::pair<const Key, int>>>;
    IdByKey<std::string_view> itemIdByPrefabPath_;
    IdByKey<const platform::engine::SceneTemplate*> itemIdByPrefab_;
    // By id - 1.
    std::vector<Known> known_;
    std::vector<std::shared_ptr<EffectGameObjectItem>> gameObjectItems_;
    core::ListenerList<void(EffectGameObjectItem&)> obtainedItemCallback_;
    int nextId_ = 1;
};

}  // namespace battle
