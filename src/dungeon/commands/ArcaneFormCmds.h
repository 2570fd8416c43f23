#pragma once

#include <string>

#include "platform/inject/Command.h"

namespace battle {
class HUDConfig;
}
namespace core {
class Entity;
class RoutineRunner;
}  // namespace core
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;

// The hero took on the arcane form: its special status row shows the form
// (once, however often the form starts).
class ChangeToArcaneFormCmd final : public platform::inject::Command<core::Entity*> {
public:
    // Nothing for a null entity or one without status icons.
    void Execute(core::Entity* entity) override;
};

// The arcane form ended: the first arcane-form entry of the special status
// row goes; a hero without one is not changed.
class BackToNormalFormCmd final : public platform::inject::Command<core::Entity*> {
public:
    void Execute(core::Entity* entity) override;
};

// A hit shortened the arcane form: two frames later the hero's HUD shows the
// time taken off ("-0.5s") in the form's deduction style.
class ArcaneFormReduceDurationByTakingDamageCmd final : public platform::inject::Command<core::Entity*, float> {
public:
    struct Services {
        core::RoutineRunner* routines = nullptr;
        // The hero's entity is looked up again in the battle's entity world.
        DungeonService* board = nullptr;
        const battle::HUDConfig* hudStyle = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit ArcaneFormReduceDurationByTakingDamageCmd(Services services);
    explicit ArcaneFormReduceDurationByTakingDamageCmd(const platform::inject::InjectionBinder& binder);

    // The duration in its shortest decimal form: 0.5 gives "-0.5s".
    static std::string DeductionText(float duration);

    // Nothing for a null entity; an entity gone from the battle, or without
    // a HUD, when the text is due shows nothing.
    void Execute(core::Entity* entity, float duration) override;

private:
    Services services_;
};

}  // namespace dungeon
