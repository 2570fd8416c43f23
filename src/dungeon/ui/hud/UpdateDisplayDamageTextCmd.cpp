/*
 * Passes the request on to the damage system of the board's entity world; without a world or that
 * system, Execute has no effect.
 */
#include "dungeon/ui/hud/UpdateDisplayDamageTextCmd.h"

#include "battle/damage/DamageCalculationSystem.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

// The lookup is dereferenced at once, so the binder must be able to give a DungeonService.
UpdateDisplayDamageTextCmd::UpdateDisplayDamageTextCmd(const platform::inject::InjectionBinder& injection)
    : UpdateDisplayDamageTextCmd(*injection.Get<DungeonService>()) {}

void UpdateDisplayDamageTextCmd::Execute() {
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    if (world == nullptr) return;
    if (auto* damage = world->SystemManager().GetSystem<battle::DamageCalculationSystem>())
        damage->UpdateDisplayDamageText();
}

}  // namespace dungeon
