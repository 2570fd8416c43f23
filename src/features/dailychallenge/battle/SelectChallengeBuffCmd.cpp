/*
 * Carries out the player's buff choice and then releases the next round. The binder constructor
 * looks up the table and the running battle, and Execute finds the chosen row and hands it to
 * ChallengeBuffApplier. Failed lookups only log a warning, since the battle waits for the
 * completed signal either way.
 */
#include "features/dailychallenge/battle/SelectChallengeBuffCmd.h"

#include <fmt/format.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/fighter/FighterWorld.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "features/dailychallenge/battle/ChallengeBuffApplier.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

SelectChallengeBuffCmd::SelectChallengeBuffCmd(const platform::inject::InjectionBinder& binder)
    : SelectChallengeBuffCmd([&binder] {
          Services services;
          services.completedSignal = binder.Get<dungeon::OnSelectChallengeBuffCompletedSignal>();
          if (const auto playState = binder.TryGet<dungeon::GameStaticData>())
              if (const auto configs = playState->GetConfigManager())
                  services.config = configs->GetConfig<config::DailyChallengeConfig>();
          // The battle is looked up when the command is built, not when it executes, so a command
          // built before the battle is loaded keeps null worlds and applies nothing.
          const auto scene = binder.TryGet<platform::engine::Scene>();
          dungeon::DungeonContext* battle = scene ? dungeon::DungeonContextView::Of(*scene) : nullptr;
          const auto board = battle ? battle->Injection().TryGet<dungeon::DungeonService>() : nullptr;
          if (board) {
              services.world = board->GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD);
              // FighterWorld converts to the ModifierWorld pointer that Services holds, which
              // needs its full definition to be included here.
              services.fighters = board->GetEntry<battle::FighterWorld*>(battle::FighterWorld::BLACKBOARD_KEY);
          }
          return services;
      }()) {}

void SelectChallengeBuffCmd::Execute(SelectChallengeBuffParameters parameters) {
    const config::DailyChallengeConfig::Buff* buff = nullptr;
    if (services.config && services.config->FindBuffById(parameters.buffId, buff)) {
        // The null checks come first because the applier takes references. A missing battle and a
        // failed Apply end in the same warning.
        if (services.world == nullptr || services.fighters == nullptr ||
            !ChallengeBuffApplier(*services.world, *services.fighters).Apply(*buff))
            core::DLog::LogWarning(fmt::format("Daily challenge buff {0}: no hero to take it", parameters.buffId));
    } else {
        core::DLog::LogWarning(fmt::format("Daily challenge buff {0} is not in the table", parameters.buffId));
    }
    // Dispatched outside the branches on purpose: returning early on a failure above would leave
    // the run waiting between rounds.
    if (services.completedSignal) services.completedSignal->Dispatch();
}

}  // namespace features
