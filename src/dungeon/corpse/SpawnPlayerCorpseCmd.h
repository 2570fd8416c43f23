#pragma once

#include <memory>

#include "dungeon/setup/AbsSpawnCharacterCmd.h"
#include "dungeon/signals/CorpseSignals.h"
#include "platform/inject/Command.h"

namespace battle {
class EntityTemplateManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// Raises a cursed corpse as a fighter at the player's side: the fallen
// hero, built by the corpse template (the corpse look, layer "Corpse",
// group "a", its attack scaled by the corpse settings, its name over it,
// the corpse AI of its group, never hit), where the corpse lies, on the
// ground, without its pet.
//
// The signal carries the corpse while the shared hero spawn is a step
// without a payload, so the bound command hands the corpse to a Spawn of
// its own for each dispatch.
class SpawnPlayerCorpseCmd final : public platform::inject::Command<PlayerCorpse> {
public:
    // The hero spawn's variant for one corpse.
    class Spawn final : public AbsSpawnCharacterCmd {
    public:
        // A missing template manager or corpse throws "{0} is null". A
        // corpse that cannot be built is logged and leaves the battle going.
        Spawn(AbsSpawnCharacterCmd::Services services, battle::EntityTemplateManager* templates, PlayerCorpse Parameter);

        std::shared_ptr<userdata::MainCharacterData> MainCharacterData() override { return fallen; }
        platform::engine::Vector3 PositionSpawn() override;
        core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) override;
        void CreateEntityFinish(core::Entity&) override {}
        bool EnableSummonPest() const override { return false; }

    private:
        battle::EntityTemplateManager* templates;
        PlayerCorpse Parameter;
        // The spawn's own copy of the fallen hero: the corpse stays as it lay.
        std::shared_ptr<userdata::MainCharacterData> fallen;
    };

    explicit SpawnPlayerCorpseCmd(const platform::inject::InjectionBinder& binder);

    void Execute(PlayerCorpse data) override;

private:
    AbsSpawnCharacterCmd::Services services;
    battle::EntityTemplateManager* templates;
};

}  // namespace dungeon
