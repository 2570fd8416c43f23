/*
 * Assembles one run's shared state, publishes it on the blackboard, then signals that the dungeon
 * has loaded. The data manager and the equipment notices are built first and owned by the battle
 * field; the blackboard gets raw pointers to them and to members of the same field, so those
 * entries are valid only as long as the field keeps these objects. The signal goes out last
 * because its listeners may read any of the entries set before it.
 */
#include "dungeon/commands/DungeonStartCommand.h"

#include <memory>

#include "config/enums/BattleMode.h"
#include "config/registry/ConfigManager.h"
#include "core/Errors.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

// Only CostumeTest takes the id from the mode itself; every other mode uses the play state's
// current adventure node, even if the mode reports a different dungeon.
int32_t RecordedDungeonOf(IBattleModeLogic& mode, GameStaticData& playState) {
    if (mode.BattleMode() == config::BattleMode::CostumeTest) return mode.CurrentlyEnterDungeonId();
    return playState.GetCurrentAdventureDungeonEnter();
}

void DungeonStartCommand::Execute() {
    const auto scene = BattleSceneServices::Of(binder);
    DungeonService& board = *scene.board;
    BattleField& field = *scene.battleField;
    const std::shared_ptr<GameStaticData> playState = binder.Get<GameStaticData>();
    const std::shared_ptr<config::ConfigManager> configManager = playState->GetConfigManager();

    DungeonDataManager::Sources sources;
    sources.mainCharacterData = &scene.battleModeLogic->MainCharacterData();
    sources.adventureDungeonEnter = RecordedDungeonOf(*scene.battleModeLogic, *playState);
    sources.configManager = &Required(configManager.get(), "ConfigManager");
    sources.battleRandom = &platform::engine::EngineRandom();
    // The data manager receives the blackboard before the entries below are set, so its
    // constructor cannot count on finding them there.
    sources.dungeonBlackBoard = &board;
    sources.updateObjectiveListSignal = binder.Get<UpdateDungeonObjectiveListStageSignal>().get();
    sources.updateObjectiveItemSignal = binder.Get<UpdateDungeonObjectiveStageItemViewSignal>().get();
    // Assigning destroys a data manager left from an earlier run; the blackboard entry set below
    // then replaces the pointer to it.
    field.dataManager = std::make_unique<DungeonDataManager>(sources);
    field.equipmentObtainedNotify =
        std::make_unique<DungeonEquipmentObtainedNotifyCache>(*binder.Get<ShowDungeonPickupPopupSignal>());

    using Keys = DungeonService::Keys;
    board.SetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER, field.dataManager.get());
    board.SetEntry<battle::SkillCooldownManager*>(Keys::SKILL_COOLDOWN_MANAGER, &field.skillCooldownManager);
    board.SetEntry<DungeonSignalManager*>(Keys::DUNGEON_SIGNAL_MANAGER, binder.Get<DungeonSignalManager>().get());
    // The signal manager is published a second time under its ArcaneFormNotices base, so battle
    // code can reach it through that interface without knowing the dungeon type.
    board.SetEntry<battle::ArcaneFormNotices*>(battle::ArcaneFormNotices::BLACKBOARD_KEY,
                                               binder.Get<DungeonSignalManager>().get());
    board.SetEntry<battle::DungeonConfigCache*>(Keys::DUNGEON_CACHE_CONFIG, &field.configCache);
    board.SetEntry<battle::DungeonObserverManager*>(Keys::DUNGEON_OBSERVER_MANAGER, &field.observer);
    board.SetEntry<DungeonEquipmentObtainedNotifyCache*>(Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE,
                                                         field.equipmentObtainedNotify.get());
    board.SetEntry<battle::InputMappingDataManager*>(Keys::INPUT_MAPPING_DATA, &field.inputMapping);
    binder.Get<FinishLoadDungeonSignal>()->Dispatch();
}

}  // namespace dungeon
