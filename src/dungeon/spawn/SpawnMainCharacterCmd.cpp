/*
 * Carries out the hero's part of a spawn: where the hero stands, what the run records about it,
 * how it is built and how the battle learns of it. The binder constructor gathers the scene's
 * services into parts and passes them to the constructor that checks them, so both ways of making
 * the command meet the same null checks. Health and bonuses are recorded before the entity is
 * built, and the finishing step publishes the entity before it sends the signal.
 */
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
#include "dungeon/ports/DoubleExpBuffPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {
namespace {

// The run's data manager as the hero spawn records into it.
class DataManagerRunRecord final : public HeroSpawnRunRecord {
public:
    explicit DataManagerRunRecord(DungeonDataManager& manager) : manager(manager) {}
    // The manager takes floats, so large values are rounded: 16777217 becomes 16777216. The exp
    // and soul bonuses below narrow the same way.
    void SetMainCharacterMaxHealth(double maxHealth) override { manager.SetMaxHp(static_cast<float>(maxHealth)); }
    void AddBonusExp(double bonusExp) override { manager.AddBonusExpGained(static_cast<float>(bonusExp)); }
    void MarkDoubleExp() override { manager.SetDoubleExp(); }
    void AddBonusSoul(double bonusSoul) override { manager.AddBonusSoulGained(static_cast<float>(bonusSoul)); }

private:
    DungeonDataManager& manager;
};

}  // namespace

// The base class is initialised before services_, so the mode is read from services before that is
// moved away. WithMode fills in the mode only when the shared spawn brings none of its own.
SpawnMainCharacterCmd::SpawnMainCharacterCmd(Services services, AbsSpawnCharacterCmd::Services spawn)
    : AbsSpawnCharacterCmd(WithMode(std::move(spawn), services.battleModeLogic)), services_(std::move(services)) {
    core::NotNullReference::Check(services_.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services_.dungeonConfig, "dungeonConfig");
    core::NotNullReference::Check(services_.templates, "templates");
    core::NotNullReference::Check(services_.dungeonBlackBoard, "dungeonBlackBoard");
    core::NotNullReference::Check(services_.runRecord, "runRecord");
    core::NotNullReference::Check(services_.onSpawnMainCharacterSignal, "onSpawnMainCharacterSignal");
    // CreateEntityFromTemplate calls this function without testing it, so an empty one has to be
    // stopped here. heroRunData has no check because MainCharacterData answers null without it.
    core::NotNullReference::Check(services_.hasDoubleExpTimeLeft, "hasDoubleExpTimeLeft");
}

SpawnMainCharacterCmd::SpawnMainCharacterCmd(const platform::inject::InjectionBinder& binder)
    : SpawnMainCharacterCmd(PartsOf(binder)) {}

SpawnMainCharacterCmd::SpawnMainCharacterCmd(SceneParts parts)
    : SpawnMainCharacterCmd(std::move(parts.services), std::move(parts.spawn)) {
    // services_.runRecord already points at this object. Moving the unique_ptr changes the owner
    // and not the address, so the pointer stays good; without this line the record would be
    // destroyed with parts when the constructor ends.
    ownedRunRecord_ = std::move(parts.runRecord);
}

SpawnMainCharacterCmd::SceneParts SpawnMainCharacterCmd::PartsOf(const platform::inject::InjectionBinder& binder) {
    const auto scene = BattleSceneServices::Of(binder);
    SceneParts parts;
    // With no data manager on the board the record stays null, and the constructor's check on
    // runRecord reports it.
    if (auto* manager = scene.board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER))
        parts.runRecord = std::make_unique<DataManagerRunRecord>(*manager);
    auto* runData = scene.board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
    std::shared_ptr<DoubleExpBuff> doubleExp = binder.TryGet<DoubleExpBuff>();
    parts.services = Services{scene.battleModeLogic,
                              scene.battleField->dungeonConfig.get(),
                              scene.battleField->entityTemplate.get(),
                              scene.board,
                              parts.runRecord.get(),
                              binder.TryGet<battle::OnSpawnMainCharacterSignal>().get(),
                              {},
                              runData};
    // The function is set only when both the buff and the hero queries exist. Otherwise it stays
    // empty and meets the constructor's check.
    if (doubleExp && runData) {
        // The hero is looked up at each call, and no hero counts as no time left. The capture
        // shares ownership of the buff, but runData is a plain pointer that must outlive the
        // command.
        parts.services.hasDoubleExpTimeLeft = [doubleExp, runData] {
            const auto hero = runData->MainCharacterData();
            return hero && doubleExp->HasTimeLeft(*hero);
        };
    }
    parts.spawn = AbsSpawnCharacterCmd::ServicesOf(binder);
    return parts;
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
    // Abilities may be null. The hero is then built with no health or bonuses recorded, while the
    // double-exp mark below is still made, as it does not depend on them.
    if (args.abilities) {
        record.SetMainCharacterMaxHealth(args.abilities->FinalHp());
        record.AddBonusExp(args.abilities->BonusExpGain);
    }
    if (services_.hasDoubleExpTimeLeft()) record.MarkDoubleExp();
    if (args.abilities) record.AddBonusSoul(args.abilities->BonusSoulGain);
    // The call is virtual, so a mode's variant can change how the hero is built and keep the
    // recording above.
    return BuildHero(args);
}

core::Entity* SpawnMainCharacterCmd::BuildHero(const battle::MainCharacterTemplateArgs& args) {
    return services_.templates->CreateMainCharacter(args);
}

void SpawnMainCharacterCmd::CreateEntityFinish(core::Entity& entity) {
    // The entry is set before the dispatch, so a listener that looks up MAIN_CHARACTER already
    // finds this hero.
    services_.dungeonBlackBoard->SetEntry<core::Entity*>(std::string(battle::DungeonBlackBoardName::MAIN_CHARACTER),
                                                        &entity);
    services_.onSpawnMainCharacterSignal->Dispatch(&entity);
}

}  // namespace dungeon
