/*
 * Shows and hides a character by switching its renderers and particle systems together. Both lists
 * hold weak references, so a part destroyed elsewhere is skipped and need not be removed. Adding a
 * part does not apply the current state: one added while the character is hidden stays as it is
 * until the next switch.
 */
#include "battle/templates/MainCharacterTemplate.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/render/ParticleSystem.h"

namespace battle {

namespace {

template <class T, class Action>
void ForEachPresent(const std::vector<std::weak_ptr<T>>& entries, Action action) {
    for (const auto& entry : entries) {
        // The lock keeps the part alive while the action runs on it.
        if (const auto present = entry.lock()) action(*present);
    }
}

template <class T>
void Append(std::vector<std::weak_ptr<T>>& entries, const std::vector<std::shared_ptr<T>>& added) {
    // Storing the shared pointers as weak ones leaves the parts' lifetime to their owners.
    // Duplicates are kept, so a part added twice is switched twice.
    entries.insert(entries.end(), added.begin(), added.end());
}

}  // namespace

void MainCharacterTemplate::CharacterRenderer::TurnOn() {
    ForEachPresent(renderers, [](platform::engine::Renderer& renderer) { renderer.SetEnabled(true); });
    TurnOnParticles();
}

void MainCharacterTemplate::CharacterRenderer::TurnOff() {
    ForEachPresent(renderers, [](platform::engine::Renderer& renderer) { renderer.SetEnabled(false); });
    TurnOffParticles();
}

void MainCharacterTemplate::CharacterRenderer::TurnOnParticles() {
    ForEachPresent(particleSystems, [](platform::render::ParticleSystem& particles) { particles.Play(true); });
}

void MainCharacterTemplate::CharacterRenderer::TurnOffParticles() {
    ForEachPresent(particleSystems, [](platform::render::ParticleSystem& particles) {
        particles.Stop(true);
        // Clearing after the stop also removes particles already emitted.
        particles.Clear(true);
    });
}

void MainCharacterTemplate::CharacterRenderer::AddRenderers(
    const std::vector<std::shared_ptr<platform::engine::Renderer>>& added) {
    Append(renderers, added);
}

void MainCharacterTemplate::CharacterRenderer::AddParticleSystems(
    const std::vector<std::shared_ptr<platform::render::ParticleSystem>>& added) {
    Append(particleSystems, added);
}

}  // namespace battle
