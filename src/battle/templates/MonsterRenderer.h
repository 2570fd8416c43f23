#pragma once

#include <memory>
#include <vector>

#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ObjectList.h"
#include "skills/assembly/DefaultSkillCharacter.h"

namespace platform::engine {
class Renderer;
class SceneObject;
}  // namespace platform::engine

namespace platform::render {
class ParticleSystem;
}

namespace battle {

// A monster's drawn parts as its skill character switches them: the
// object's own renderer followed by the renderers of the objects below it
// that are active, and every particle effect of its active hierarchy,
// gathered once when the monster is built. Parts whose object has gone
// since are passed over.
// One per monster, made in the memory of an ended one; its lists are in
// size-class blocks, which ended monsters' lists hand back.
class MonsterRenderer final : public skills::DefaultSkillCharacter::Renderer,
                              public platform::memory::RecycledObject<MonsterRenderer> {
public:
    template <class Part>
    using PartList = platform::memory::ObjectList<std::shared_ptr<Part>>;

    explicit MonsterRenderer(const platform::engine::SceneObject& monsterObject);

    // Enables every renderer, then stops the particles.
    void TurnOn() override;
    // Disables every renderer, then stops the particles.
    void TurnOff() override;
    void TurnOnParticles() override;
    // Stops every particle effect and clears what it emitted.
    void TurnOffParticles() override;

    const PartList<platform::engine::Renderer>& Renderers() const { return renderers; }
    const PartList<platform::render::ParticleSystem>& ParticleSystems() const { return particleSystems; }

private:
    void SetRenderersEnabled(bool enabled);

    PartList<platform::engine::Renderer> renderers;
    PartList<platform::render::ParticleSystem> particleSystems;
};

}  // namespace battle
