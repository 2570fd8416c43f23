#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "battle/movement/MovementFighterMotion.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/frames/FighterEntities.h"

namespace core {
class EntityWorld;
}

namespace battle {
class CharacterInput;
class CharacterMediatorComponent;
class MovementComponent;
}  // namespace battle

namespace platform::physics {
class BoxCollider;
}

namespace skills {

// The frame runners' access to the battle's fighters, over the entity
// world's components: movement, the body box of the model, the cast input and
// the active skill slots. The views of a fighter are made on first use and
// kept (in the fighter's entry, which never moves), so runners may hold them
// while the fighter lives; a view is made anew in its place when the
// fighter's component changed. The world must outlive it.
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
    // The box collider of a fighter's model, with the centre and size the
    // mediator found on it when the fighter was built.
    class ModelBodyBox final : public skills::BodyBox {
    public:
        ModelBodyBox(platform::physics::BoxCollider& box, const battle::CharacterMediatorComponent& mediator)
            : box(box), mediator(mediator) {}

        Vector3 Center() const override;
        void SetCenter(Vector3 center) override;
        Vector3 Size() const override;
        void SetSize(Vector3 size) override;
        Vector3 OriginalCenter() const override;
        Vector3 OriginalSize() const override;

    private:
        platform::physics::BoxCollider& box;
        const battle::CharacterMediatorComponent& mediator;
    };

    // The skill buttons of a fighter's input.
    class CastInput final : public FighterInput {
    public:
        explicit CastInput(battle::CharacterInput& input) : input(input) {}

        void CastSkill(int32_t skillOrder, const std::string& skillId) override;
        void ReleaseCastSkill(int32_t skillOrder) override;

    private:
        battle::CharacterInput& input;
    };

    struct Views {
        battle::MovementComponent* movementOf = nullptr;
        std::optional<battle::MovementFighterMotion> movement;
        platform::physics::BoxCollider* boxOf = nullptr;
        std::optional<ModelBodyBox> bodyBox;
        battle::CharacterInput* inputOf = nullptr;
        std::optional<CastInput> input;
    };

    core::EntityWorld& world;
    // By fighter id, in id order. Fighters come by the wave: their entries
    // take the memory an ended battle's entries left.
    std::map<int32_t, Views, std::less<int32_t>, platform::memory::RecyclingAllocator<std::pair<const int32_t, Views>>>
        views;
};

}  // namespace skills
