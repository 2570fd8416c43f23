/*
 * Collects a monster's renderers and particle systems once and switches them together. The
 * constructor walks the active objects below the monster, and the later calls work on the two
 * stored lists, so parts added or activated afterwards are not included. Each switch first checks
 * that a part's object still exists.
 */
#include "battle/templates/MonsterRenderer.h"

#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/render/ParticleSystem.h"

namespace battle {
namespace {

using platform::engine::SceneObject;

// Depth first, each object before its children. An inactive or destroyed object is skipped with
// everything below it.
template <class T>
void CollectInActiveHierarchy(const SceneObject& object, MonsterRenderer::PartList<T>& found) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.GetChild(i);
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        if (auto own = child.GetSharedComponent<T>()) found.push_back(std::move(own));
        CollectInActiveHierarchy(child, found);
    }
}

// The stored pointer keeps a part alive after its object has gone, so a non-null pointer proves
// nothing. HasOwner must be tested before Owner is used.
template <class T>
bool StillThere(const std::shared_ptr<T>& part) {
    return part->HasOwner() && !part->Owner().IsDestroyed();
}

}  // namespace

MonsterRenderer::MonsterRenderer(const SceneObject& monsterObject) {
    // The walk below starts at the children, so the monster's own part is added here, whether or
    // not the monster is active.
    if (auto own = monsterObject.GetSharedComponent<platform::engine::Renderer>()) renderers.push_back(std::move(own));
    CollectInActiveHierarchy(monsterObject, renderers);
    if (auto own = monsterObject.GetSharedComponent<platform::render::ParticleSystem>()) {
        particleSystems.push_back(std::move(own));
    }
    CollectInActiveHierarchy(monsterObject, particleSystems);
}

void MonsterRenderer::TurnOn() {
    SetRenderersEnabled(true);
    // Turning the monster on leaves its particles stopped, so a caller who wants them must call
    // TurnOnParticles afterwards.
    TurnOffParticles();
}

void MonsterRenderer::TurnOff() {
    SetRenderersEnabled(false);
    TurnOffParticles();
}

void MonsterRenderer::TurnOnParticles() {
    for (const auto& particles : particleSystems) {
        if (StillThere(particles)) particles->Play(false);
    }
}

void MonsterRenderer::TurnOffParticles() {
    for (const auto& particles : particleSystems) {
        if (!StillThere(particles)) continue;
        particles->Stop(false);
        particles->Clear(false);
    }
}

void MonsterRenderer::SetRenderersEnabled(bool enabled) {
    for (const auto& renderer : renderers) {
        if (StillThere(renderer)) renderer->SetEnabled(enabled);
    }
}

}  // namespace battle
