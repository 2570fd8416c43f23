/*
 * Empties a holder object, fills it with one mirror picture, and starts particle effects found at
 * or under an object. The old children go before the binder is checked, so a caller that passes no
 * binder gets an emptied holder and an empty handle back.
 */
#include "features/companions/memoryshards/MirrorHolder.h"

#include "features/companions/memoryshards/MemoryShardUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "ui/effects/UIFx.h"

namespace features {

platform::engine::ObjectHandle ShowMirrorIn(const platform::inject::InjectionBinder* binder,
                                            const platform::engine::ObjectHandle& holder, int32_t mirrorId) {
    platform::engine::SceneObject* parent = holder.Get();
    if (parent == nullptr) return {};
    // Counting down keeps the lower indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) platform::engine::SceneObject::Destroy(*parent->GetChild(i));
    if (binder == nullptr) return {};
    platform::engine::SceneObject* visual = MemoryShardUtils::InstantiateMirrorVisual(*binder, *parent, mirrorId);
    return visual != nullptr ? visual->Handle() : platform::engine::ObjectHandle{};
}

void PlayFirstParticles(platform::engine::SceneObject* effect) {
    if (effect == nullptr) return;
    if (auto* particles = platform::ui::parts::ComponentOf<platform::render::ParticleSystem>(ui::FirstParticleSystem(*effect)))
        particles->Play();
}

}  // namespace features
