/*
 * Plays a kill indicator over one monster, at most once per component: Activate creates the effect
 * manager, Update drives it while it exists, and Deactivate ends and frees it.
 */
#include "battle/camera/MonsterIndicatorComponent.h"

#include <utility>

#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/engine/status/ModifierVfxManager.h"

namespace battle {

MonsterIndicatorComponent::MonsterIndicatorComponent(std::string monsterId) : monsterId(std::move(monsterId)) {}
// Defaulted here, where ModifierVfxManager is a complete type, as unique_ptr needs in order to
// delete it.
MonsterIndicatorComponent::MonsterIndicatorComponent(MonsterIndicatorComponent&&) noexcept = default;
MonsterIndicatorComponent& MonsterIndicatorComponent::operator=(MonsterIndicatorComponent&&) noexcept = default;
MonsterIndicatorComponent::~MonsterIndicatorComponent() = default;

void MonsterIndicatorComponent::Activate(skills::ModifierVfxTarget& monster, skills::HackToolsForEffector& effects) {
    if (isActivated) return;
    isActivated = true;
    vfxManager = std::make_unique<skills::ModifierVfxManager>(monster, effects);
    vfxManager->AddVfx(skills::EffectPathIndex::KillIndicator);
}

void MonsterIndicatorComponent::Update(float deltaTime) {
    if (vfxManager) vfxManager->Update(deltaTime);
}

void MonsterIndicatorComponent::Deactivate() {
    // Set even when nothing was played, so a Deactivate that comes before the first Activate also
    // rules that one out.
    isActivated = true;
    if (!vfxManager) return;
    vfxManager->End();
    vfxManager.reset();
}

}  // namespace battle
