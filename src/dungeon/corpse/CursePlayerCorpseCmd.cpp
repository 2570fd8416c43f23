/*
 * Swaps a tomb for a fighting corpse: it finds the corpse system through the board's entity world,
 * destroys the tomb, then dispatches the spawn signal with the same data.
 */
#include "dungeon/corpse/CursePlayerCorpseCmd.h"

#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/corpse/PlayerCorpseSystem.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

CursePlayerCorpseCmd::CursePlayerCorpseCmd(DungeonService* board, SpawnPlayerCorpseSignal* spawnPlayerCorpseSignal)
    : board(board), spawnPlayerCorpseSignal(spawnPlayerCorpseSignal) {
    core::NotNullReference::Check(board, "DungeonService");
    core::NotNullReference::Check(spawnPlayerCorpseSignal, "SpawnPlayerCorpseSignal");
}

// Delegates so that services missing from the binder meet the same null checks.
CursePlayerCorpseCmd::CursePlayerCorpseCmd(const platform::inject::InjectionBinder& binder)
    : CursePlayerCorpseCmd(BattleSceneServices::Of(binder).board, binder.TryGet<SpawnPlayerCorpseSignal>().get()) {}

void CursePlayerCorpseCmd::Execute(PlayerCorpse data) {
    auto* world = board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    auto* tombs = world ? world->SystemManager().GetSystem<PlayerCorpseSystem>() : nullptr;
    // Covers a missing world as well as a missing system, and returns before the signal can raise
    // a hero.
    if (tombs == nullptr) return;
    tombs->DestroyTomb();
    // The data is moved here, so nothing after this line may use it.
    spawnPlayerCorpseSignal->Dispatch(std::move(data));
}

}  // namespace dungeon
