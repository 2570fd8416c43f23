#pragma once

#include <memory>

#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/screen/FighterReadouts.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class PetConfig;
struct PetSkillStats;
}  // namespace config

namespace skills {
class Cooldown;
}

namespace dungeon {

// The skill button of the hero's pet: its second skill's icon and cooldown;
// a press casts that skill for the pet, released a frame later. The battle
// makes no such button today, but the view is complete for one that does.
class PetButtonSkillView final : public ButtonSkillView {
public:
    // The pet skill the button casts.
    static constexpr int kPetSkillNumber = 2;

    // Designer value.
    platform::engine::ObjectHandle sp_icon;

    // Set by the owner of the button: the pet table, and the battle's
    // blackboard with its entity world and input.
    std::shared_ptr<const config::PetConfig> petConfig;
    const core::BlackBoard* board = nullptr;

    // The pet whose skill the button casts; a pet without the skill hides
    // the button.
    void Init(core::Entity& entity);
    void Hide(bool hide);
    float GetCooldown() override;
    // The pet's cooldown of the skill, or a cooldown never started.
    std::shared_ptr<skills::Cooldown> GetCooldownData() const;
    // Nothing to refresh: the pet's cooldown is read every frame.
    void UpdateData() {}

    const config::PetSkillStats* PetSkillStats() const { return petSkillStats; }

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    // Queues an action for the pet on the battle's input.
    void Queue(int32_t petId, bool release) const;

    TrackedFighter entity;
    const config::PetSkillStats* petSkillStats = nullptr;
    // The cast waits a frame before its release.
    bool releasePending = false;
};

}  // namespace dungeon
