#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "skills/engine/frames/FighterEntities.h"

namespace core {
class EntityWorld;
}

namespace battle {
class CharacterInput;
class MovementComponent;
class MovementFighterMotion;
}  // namespace battle

namespace platform::physics {
class BoxCollider;
}

namespace skills {

// The frame runners' access to the battle's fighters, over the entity
// world's components: movement, the body box of the model, the cast input and
// the active skill slots. The views of a fighter are made on first use and
// kept, so runners may hold them while the fighter lives; a view is made
// anew when the fighter's component changed. The world must outlive it.
class EntityFighterEntities final : public FighterEntities {
public:
    explicit EntityFighterEntities(core::EntityWorld& world);
    ~EntityFighterEntities() override;

    FighterMovement* Movement(int32_t fighterId) override;
    skills::BodyBox* BodyBox(int32_t fighterId) override;
    FighterInput* Input(int32_t fighterId) override;
    // skill order 1 is the first active slot.
    std::string ActiveEquippedSkillId(int32_t fighterId, int32_t slot) override;

private:
    class ModelBodyBox;
    class CastInput;
    struct Views {
        battle::MovementComponent* movementOf = nullptr;
        std::unique_ptr<battle::MovementFighterMotion> movement;
        platform::physics::BoxCollider* boxOf = nullptr;
        std::unique_ptr<ModelBodyBox> bodyBox;
        battle::CharacterInput* inputOf = nullptr;
        std::unique_ptr<CastInput> input;
    };

    core::EntityWorld& world;
    // By fighter id, in id order.
    std::map<int32_t, Views> views;
};

}  // namespace skills
