#pragma once

#include <memory>
#include <string>

#include "core/ecs/IComponent.h"

namespace skills {
class HackToolsForEffector;
class ModifierVfxManager;
class ModifierVfxTarget;
}  // namespace skills

namespace battle {

// Marks a monster the stage's goal may ask the player to kill: the
// indicators show a kill-target effect over it while the goal names its
// configuration id (group_sub_level). An indicator plays its effect once:
// after Deactivate it never comes back.
class MonsterIndicatorComponent final : public core::IComponent {
public:
    explicit MonsterIndicatorComponent(std::string monsterId);
    MonsterIndicatorComponent(MonsterIndicatorComponent&&) noexcept;
    MonsterIndicatorComponent& operator=(MonsterIndicatorComponent&&) noexcept;
    ~MonsterIndicatorComponent() override;

    const std::string& MonsterId() const { return monsterId; }
    bool IsActivated() const { return isActivated; }
    // Whether the kill-target effect is playing.
    bool IsPlaying() const { return vfxManager != nullptr; }

    // The first time only: plays the kill-target effect on the monster.
    void Activate(skills::ModifierVfxTarget& monster, skills::HackToolsForEffector& effects);
    // Advances the effect.
    void Update(float deltaTime);
    // Ends the effect for good.
    void Deactivate();

private:
    std::string monsterId;
    std::unique_ptr<skills::ModifierVfxManager> vfxManager;
    bool isActivated = false;
};

}  // namespace battle
