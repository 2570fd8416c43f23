/*
 * Makes new effect instances for EffectPool and lets templates name the pooled-item component. The
 * base factory instantiates the template; Produce then insists on an EffectGameObjectItem, links a
 * self-returning effect to the pool, and reports the instance back through EffectPool::Produced.
 */
#include "battle/effects/EffectGameObjectItem.h"

#include <fmt/format.h>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/effects/EffectPool.h"
#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

EffectGameObjectItemFactory::EffectGameObjectItemFactory(EffectPool& ep)
    : core::pool::GameObjectItemFactory(ep.OwnerScene(), ep.InstanceParent()), ep_(ep) {}

// The index passed in is ignored in favour of the pool's own count of instances ever made. After
// three were made and one destroyed, the next gets index 3, where a count of the living would give
// 2 again.
std::shared_ptr<core::pool::Item> EffectGameObjectItemFactory::Produce(const core::pool::Definition& definition,
                                                                       int) {
    // Numbered past the instances that were destroyed, so no two share a name.
    auto produced = core::pool::GameObjectItemFactory::Produce(definition, ep_.NextItemIndex(definition.Id()));
    auto item = std::dynamic_pointer_cast<EffectGameObjectItem>(produced);
    platform::engine::SceneObject& instance = static_cast<core::pool::GameObjectItem&>(*produced).Owner();
    // An instance without the component is destroyed, not left in the scene, and never reaches
    // Produced, so it does not count towards the limit.
    if (!item) {
        platform::engine::SceneObject::Destroy(instance);
        throw core::InvalidOperationError(
            fmt::format("Effect '{0}' does not have component '{1}'", instance.Name(), EffectPool::kItemComponentName));
    }
    if (auto* autoReturn = instance.GetComponent<av::ParticleAutoReturnToPool>()) {
        autoReturn->OnCreate(std::static_pointer_cast<av::ParticleAutoReturnToPool::EffectPool>(ep_.shared_from_this()));
    }
    ep_.Produced(definition.Id(), item);
    return item;
}

void RegisterEffectPoolComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register(EffectPool::kItemComponentName,
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
                          // Read back by EffectPool::Warmup from the first instance of the
                          // template.
                          const int initialSize = fields.Int("initialSize", 1);
                          object.AddComponent<EffectGameObjectItem>().initialSize = initialSize;
                      });
}

}  // namespace battle
