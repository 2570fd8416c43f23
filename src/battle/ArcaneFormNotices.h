#pragma once

#include <string_view>

namespace core {
class Entity;
}

namespace battle {

// What the battle tells the dungeon's screens about a hero's arcane form;
// the dungeon's signal registry answers it, kept on the battle's blackboard
// under BLACKBOARD_KEY.
class ArcaneFormNotices {
public:
    static constexpr std::string_view BLACKBOARD_KEY = "arcaneFormNotices";

    virtual ~ArcaneFormNotices() = default;

    virtual void ChangeToArcaneForm(core::Entity* entity) = 0;
    virtual void BackToNormalForm(core::Entity* entity) = 0;
    // The seconds the form has left.
    virtual void UpdateArcaneFormRemainingDuration(core::Entity* entity, float remaining) = 0;
    // The seconds a hit took off the form.
    virtual void ArcaneFormReduceDurationByTakingDamage(core::Entity* entity, float seconds) = 0;
};

}  // namespace battle
