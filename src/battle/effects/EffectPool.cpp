/*
 * Hands out and takes back effect instances, identifying each template by a small integer id. Init
 * gives the listed templates their ids and fills the two lookup maps, the known_ table and the
 * underlying pool. The Obtain overloads resolve a path or a template to an id and end in
 * ObtainById, which asks the pool for an instance and then tells the listeners. When the pool
 * needs a new instance, the factory makes it and calls Produced, which updates the counts that the
 * instance limit and the instance names rely on.
 */
#include "battle/effects/EffectPool.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/effects/EffectGameObjectItem.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/memory/SpareNames.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/SkillObjectTemplate.h"

namespace battle {
namespace {

// Looks at the root's components only; an item component on a child does not make a template
// poolable.
bool TemplateCarriesEffectItem(const platform::engine::SceneTemplate& effectTemplate) {
    const auto& components = effectTemplate.Root().components;
    return std::any_of(components.begin(), components.end(), [](const platform::engine::TemplateComponent& component) {
        return component.type == EffectPool::kItemComponentName;
    });
}

std::string MissingItemMessage(const std::string& prefabPath) {
    return fmt::format("Effect '{0}' does not have component '{1}'", prefabPath, EffectPool::kItemComponentName);
}

}  // namespace

std::shared_ptr<EffectPool> EffectPool::Create(platform::engine::Scene& scene, std::vector<PrefabItem> effectPrefabs,
                                               platform::engine::SceneObject* parent) {
    return std::make_shared<EffectPool>(Passkey{}, scene, std::move(effectPrefabs), parent);
}

std::shared_ptr<EffectPool> EffectPool::CreateWarmedUp(platform::engine::Scene& scene,
                                                       std::vector<PrefabItem> effectPrefabs) {
    std::vector<PrefabItem> pooled;
    for (PrefabItem& item : effectPrefabs) {
        // Filtering here keeps Init from logging an error for each template that is not meant to
        // be pooled. An entry with a null prefab is dropped too.
        if (item.prefab && IsPoolItem(*item.prefab)) pooled.push_back(std::move(item));
    }
    std::shared_ptr<EffectPool> pool = Create(scene, std::move(pooled));
    // Instances go back only after Warmup has obtained them all. The loop binds to a data member
    // of the temporary result, which keeps that result alive while it runs.
    for (const auto& warmed : pool->Warmup().instances) pool->Return(*warmed.instance);
    return pool;
}

EffectPool::EffectPool(Passkey, platform::engine::Scene& scene, std::vector<PrefabItem> effectPrefabs,
                       platform::engine::SceneObject* parent)
    : scene_(scene), parent_(parent), effectPrefabs_(std::move(effectPrefabs)) {
    // Init reads effectPrefabs_ and creates pool_, so it has to run once the members are set.
    Init();
}

EffectPool::~EffectPool() {
    // The next battle's pool lists and registers the same templates again:
    // their paths take this pool's rooms.
    for (PrefabItem& item : effectPrefabs_) platform::memory::GiveBackText(item.prefabPath);
}

// All tables and the id counter are reset together, because an id is also a position in known_. A
// skipped template uses up no id: if the second of three is skipped, the others get 1 and 2.
void EffectPool::Init() {
    itemIdByPrefabPath_.clear();
    itemIdByPrefab_.clear();
    known_.clear();
    gameObjectItems_.clear();
    nextId_ = 1;
    core::pool::Config config;
    for (const PrefabItem& item : effectPrefabs_) {
        if (!item.prefab || !TemplateCarriesEffectItem(*item.prefab)) {
            core::DLog::LogError(MissingItemMessage(item.prefabPath));
            continue;
        }
        if (const auto known = itemIdByPrefabPath_.find(item.prefabPath); known != itemIdByPrefabPath_.end()) {
            core::DLog::LogError(fmt::format("Effect '{0}' is listed twice; it keeps id {1}", item.prefabPath, known->second));
            continue;
        }
        AddDefinition(item, &config);
    }
    // Replaces the previous pool only after the whole configuration is gathered. Until this line
    // runs for the first time pool_ is null, which is why AddDefinition is given the config to
    // fill.
    pool_ = std::make_unique<core::pool::Pool>(std::move(config));
}

// With a config the definition waits there for the pool Init is about to build; with null it goes
// straight into the live pool. Each call takes one id and appends one known_ entry, so id 3 is
// found at known_[2]. Anything that adds ids elsewhere must keep the two in step.
int EffectPool::AddDefinition(const PrefabItem& item, core::pool::Config* config) {
    const int id = nextId_++;
    auto definition =
        std::make_unique<core::pool::GameObjectItemDefinition>(id, kMaxInstancesPerTemplate, false, item.prefab);
    if (config) {
        config->AddDefinition(std::move(definition));
    } else {
        pool_->AddDefinition(std::move(definition));
    }
    // A template's path is one of the few the content names, kept once for
    // every pool of the run.
    const std::string_view path = platform::memory::LastingText(item.prefabPath);
    // The keys are views, so they must point at the lasting text: the string in item is moved into
    // effectPrefabs_ by Obtain and may move again when that vector grows.
    itemIdByPrefabPath_.emplace(path, id);
    // An existing entry is kept, so a template registered under two paths has two ids and a lookup
    // by template finds the first.
    itemIdByPrefab_.emplace(item.prefab.get(), id);
    known_.push_back(Known{path, item.prefab.get()});
    return id;
}

void EffectPool::UpdateList(const std::vector<PrefabItem>& m_effectPrefabs) {
    for (const PrefabItem& item : m_effectPrefabs) {
        // Compares with the growing list, so a path repeated within the argument is added only
        // once. Templates registered on demand are in that list as well.
        const bool known = std::any_of(effectPrefabs_.begin(), effectPrefabs_.end(),
                                       [&](const PrefabItem& existing) { return existing.prefabPath == item.prefabPath; });
        if (!known) effectPrefabs_.push_back(item);
    }
    // Runs even when nothing was added, so every call starts a new pool with fresh counts.
    Init();
}

EffectPool::WarmupResult EffectPool::Warmup() {
    WarmupResult result;
    // Iterates over a copy because Obtain calls listeners, and one that registers another template
    // would grow known_ under the loop.
    const std::vector<Known> templates = known_;
    for (const Known& known : templates) {
        try {
            platform::engine::SceneObject& first = Obtain(known.prefabPath);
            result.instances.push_back({std::string(known.prefabPath), &first});
            // The component is there because the factory rejects instances without it. An
            // initialSize of 0 or less still yields the one instance already obtained.
            const int wanted = std::max(1, first.GetComponent<EffectGameObjectItem>()->initialSize);
            // Starts at 1 to count the first instance: initialSize 3 makes two more. Nothing is
            // returned in between, as the pool would then hand out the same instance again.
            for (int made = 1; made < wanted; ++made) {
                result.instances.push_back({std::string(known.prefabPath), &Obtain(known.prefabPath)});
            }
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("Effect '{0}' cannot be warmed up: {1}", known.prefabPath, error.what()));
            // Instances obtained before the failure stay in the result, so a path can appear in
            // both lists. The loop goes on with the next template.
            result.failedPaths.emplace_back(known.prefabPath);
        }
    }
    return result;
}

platform::engine::SceneObject& EffectPool::Obtain(std::string_view prefabPath) {
    const auto found = itemIdByPrefabPath_.find(prefabPath);
    if (found == itemIdByPrefabPath_.end()) {
        throw core::ArgumentError(fmt::format(
            "Prefab with path '{0}' not presented in pool. Maybe it has not been added yet.", prefabPath));
    }
    return ObtainById(found->second);
}

platform::engine::SceneObject& EffectPool::Obtain(const platform::engine::SceneTemplate& prefab) {
    // Matches by address, so an equal template loaded as a separate object is not found.
    const auto found = itemIdByPrefab_.find(&prefab);
    if (found == itemIdByPrefab_.end()) {
        throw core::ArgumentError(std::string("Prefab name ") + prefab.Name() + " not presented in pool. May be " +
                                  kItemComponentName + " has not been added to it.");
    }
    return ObtainById(found->second);
}

platform::engine::SceneObject& EffectPool::Obtain(const std::string& prefabPath,
                                                  std::shared_ptr<const platform::engine::SceneTemplate> prefab) {
    // A known path wins: the prefab passed along is then ignored, even if it is null or a
    // different template.
    if (const auto found = itemIdByPrefabPath_.find(prefabPath); found != itemIdByPrefabPath_.end()) {
        return ObtainById(found->second);
    }
    // Checked before anything is registered, so a rejected template leaves no id or definition
    // behind.
    if (!prefab || !TemplateCarriesEffectItem(*prefab)) throw core::ArgumentError(MissingItemMessage(prefabPath));
    PrefabItem item{platform::memory::TakeSpareText(prefabPath), std::move(prefab)};
    const int id = AddDefinition(item, nullptr);
    // Kept with the listed templates, so a rebuild still knows it.
    effectPrefabs_.push_back(std::move(item));
    return ObtainById(id);
}

platform::engine::SceneObject* EffectPool::Obtain(const skills::ObjectTemplate& effectTemplate,
                                                  skills::Vector3 position) {
    platform::engine::SceneObject* effect = nullptr;
    if (const auto* byPath = dynamic_cast<const skills::SceneObjectTemplate*>(&effectTemplate)) {
        effect = &Obtain(byPath->Path(), byPath->SharedTemplate());
    } else if (const auto* byTemplate = dynamic_cast<const skills::SkillObjectTemplate*>(&effectTemplate);
               byTemplate && byTemplate->Template()) {
        effect = &Obtain(*byTemplate->Template());
    } else {
        throw core::ArgumentError("Effect template is not a scene object template");
    }
    // Set after the obtaining listeners have run, so they see the instance before it is placed.
    // The result is never null, since every failure above throws.
    effect->GetTransform().SetPosition(position);
    return effect;
}

// Obtains an instance and, when the limit is reached, makes room by forgetting destroyed ones and
// tries once more. With 64 made and 2 of them destroyed, the first attempt throws, forgetting
// lowers the count to 62, and the second attempt can make a new one. A failure of the second
// attempt goes to the caller.
platform::engine::SceneObject& EffectPool::ObtainById(int id) {
    Known& known = known_.at(static_cast<std::size_t>(id - 1));
    EffectGameObjectItemFactory factory(*this);
    EffectGameObjectItem* item = nullptr;
    try {
        item = pool_->Obtain<EffectGameObjectItem>(id, &factory);
    } catch (const core::InvalidOperationError&) {
        if (known.instances < kMaxInstancesPerTemplate) throw;  // not the limit: the instance could not be made
        if (ForgetDestroyedInstances(id) == 0) {
            // The flag is cleared only when Init rebuilds known_, so a template at its limit logs
            // once per rebuild although every refusal still throws.
            if (!known.limitLogged) {
                known.limitLogged = true;
                core::DLog::LogError(fmt::format("Effect '{0}' has {1} instances in use; no more are made",
                                                 known.prefabPath, kMaxInstancesPerTemplate));
            }
            throw;
        }
        item = pool_->Obtain<EffectGameObjectItem>(id, &factory);
    }
    // Raised for new and reused instances alike, and only once an instance has been secured.
    obtainedItemCallback_.Raise(*item);
    return item->Owner();
}

// Keeps the pool, the instance count and the list of handed-out items in agreement. The made
// counter is left alone, so later names stay unique.
int EffectPool::ForgetDestroyedInstances(int id) {
    const auto gone = [](const core::pool::Item& item) {
        return static_cast<const core::pool::GameObjectItem&>(item).IsGone();
    };
    const int forgotten = pool_->Forget(id, gone);
    known_.at(static_cast<std::size_t>(id - 1)).instances -= forgotten;
    // Sweeps the items of all templates, while the count above changes for this id only. Other
    // templates' counts are corrected when they reach their own limit.
    std::erase_if(gameObjectItems_, [&](const std::shared_ptr<EffectGameObjectItem>& item) { return gone(*item); });
    return forgotten;
}

// Called by the factory for newly made instances only. Reuse does not pass through here, which is
// why the list holds each item once.
void EffectPool::Produced(int id, const std::shared_ptr<EffectGameObjectItem>& item) {
    Known& known = known_.at(static_cast<std::size_t>(id - 1));
    ++known.instances;
    ++known.made;
    gameObjectItems_.push_back(item);
}

// An object without the component passes null on, and the pool's own null check then refuses it.
void EffectPool::Return(platform::engine::SceneObject& item) { Return(item.GetComponent<EffectGameObjectItem>()); }

void EffectPool::Return(EffectGameObjectItem* item) { pool_->Return(item); }

bool EffectPool::IsPoolItem(const platform::engine::SceneObject& object) {
    return object.HasComponent<EffectGameObjectItem>();
}

bool EffectPool::IsPoolItem(const platform::engine::SceneTemplate& effectTemplate) {
    return TemplateCarriesEffectItem(effectTemplate);
}

}  // namespace battle
