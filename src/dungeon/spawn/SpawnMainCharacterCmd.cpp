#include "dungeon/spawn/SpawnMainCharacterCmd.h"

#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/IBattleModeLogic.h"

namespace dungeon {

SpawnMainCharacterCmd::SpawnMainCharacterCmd(Services services, AbsSpawnCharacterCmd::Services spawn)
    : AbsSpawnCharacterCmd(WithMode(std::move(spawn), services.battleModeLogic)), services_(std::move(services)) {
    core::NotNullReference::Check(services_.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services_.dungeonConfig, "dungeonConfig");
    core::NotNullReference::Check(services_.templates, "templates");
    core::NotNullReference::Check(services_.dungeonBlackBoard, "dungeonBlackBoard");
    core::NotNullReference::Check(services_.runRecord, "runRecord");
    core::NotNullReference::Check(services_.onSpawnMainCharacterSignal, "onSpawnMainCharacterSignal");
    core::NotNullReference::Check(services_.hasDoubleExpTimeLeft, "hasDoubleExpTimeLeft");
}

std::shared_ptr<userdata::MainCharacterData> SpawnMainCharacterCmd::MainCharacterData() {
    return services_.heroRunData ? services_.heroRunData->MainCharacterData() : nullptr;
}

platform::engine::Vector3 SpawnMainCharacterCmd::PositionSpawn() {
    return services_.dungeonConfig->GetDungeonById(services_.battleModeLogic->CurrentlyEnterDungeonId())
        .HeroSpawnLocation();
}

core::Entity* SpawnMainCharacterCmd::CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) {
    HeroSpawnRunRecord& record = *services_.runRecord;
    if (args.abilities) {
        record.SetMainCharacterMaxHealth(args.abilities->FinalHp());
        record.AddBonusExp(args.abilities->BonusExpGain);
    }
    if (services_.hasDoubleExpTimeLeft()) record.MarkDoubleExp();
    if (args.abilities) record.AddBonusSoul(args.abilities->BonusSoulGain);
    return services_.templates->CreateMainCharacter(args);
}

void SpawnMainCharacterCmd::CreateEntityFinish(core::Entity& entity) {
    services_.dungeonBlackBoard->SetEntry<core::Entity*>(std::string(battle::DungeonBlackBoardName::MAIN_CHARACTER),
                                                        &entity);
    services_.onSpawnMainCharacterSignal->Dispatch(&entity);
}

}  // namespace dungeon
