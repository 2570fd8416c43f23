/*
 * Runs a battle for trying out monster behaviour, either on one fixed tower floor or in a fixed
 * hall at a chosen difficulty. The constructor settles the tables, the dungeon and the hero;
 * MapBindingContext then prepares the run's objects and binds the set-up steps to the signal that
 * ends dungeon loading. Later queries about stages, monsters and assets choose their source by one
 * test: a non-null floor means the tower, a null one the hall. The win, lose and interface logics
 * exist only once MapBindingContext has run.
 */
#include "features/devtools/battle/TestAIBattleModeLogic.h"

#include <fmt/format.h>

#include <utility>

#include "battle/templates/AdventureHeroRunData.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/MonsterData.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/modes/trial/TrialBattleInterfaceLogics.h"
#include "dungeon/modes/trial/TrialEndLogics.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "features/devtools/battle/TestAISetUpCmds.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/CharacterCreationContext.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace features {

// Names the same steps, in the same order, as MapBindingContext binds. The two lists are kept by
// hand, so a step added, removed or moved in one must be changed in the other as well.
std::vector<std::string> TestAIBattleModeLogic::SetUpSequence() {
    return dungeon::SetUpStepNames(
        {dungeon::BattleWorldStepNames(),
         {"InitTestAISystemCmd", "PreloadSkillPrefabCommand", "InitMonsterPoolCommand", "InitEffectPoolCommand",
          "InitHUDPrefabConfigCmd", "InitBattleInterfaceCmd", "InitHUDPoolCmd", "InitTestAIIntefaceCmd",
          "InitBattleCameraCmd", "SpawnMainCharacterCmd", "InitDungeonSystemCmd", "SetMainCameraTargetCmd",
          "TestAIFinishSetupDungeonCmd", "InitBattleGizmoDrawCmd"}});
}

TestAIBattleModeLogic::TestAIBattleModeLogic(TestAIInMode mode, config::ScenarioDifficulty difficulty,
                                             config::CharacterCode characterCode, Services services)
    : mode(mode), difficulty(difficulty), characterCode(characterCode), services(std::move(services)) {
    // The member is meant here, hence "this->": the parameter of the same name has been moved from
    // and is no longer usable.
    core::NotNullReference::Check(this->services.configs.get(), "ConfigManager");
    core::NotNullReference::Check(this->services.playState, "GameStaticData");
    core::NotNullReference::Check(this->services.equipmentVisuals, "EquipmentVisualRules");
    config::ConfigManager& configs = *this->services.configs;
    dungeonConfig = configs.GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeonConfig.get(), "DungeonConfig");
    visualInfo = std::make_unique<dungeon::DefaultEquippedEquipmentVisualInfo>(*this->services.equipmentVisuals);

    if (mode == TestAIInMode::BloodyTower) {
        towerConfig = configs.GetConfig<config::BloodyTowerConfig>();
        core::NotNullReference::Check(towerConfig.get(), "BloodyTowerConfig");
        // Points into the tower table, which the towerConfig member keeps alive for the run.
        // Setting it is also what switches the other methods to the tower.
        floor = &towerConfig->GetBloodyTowerFloorInfo(kTowerFloor);
        dungeonInfo = floor;
    } else {
        const config::Dungeon* row = dungeonConfig->GetDungeonInfo(kTestHallId);
        if (row == nullptr) throw platform::Error(fmt::format("The dungeon table has no AI test dungeon {0}", kTestHallId));
        // The run's own copy: the shared table keeps its difficulty.
        testHall = std::make_unique<config::Dungeon>(*row);
        // The row holds its difficulty as text, so the enum is written by name. Monster lookups
        // use the enum itself, so both must come from the same value.
        testHall->difficulty = helpers::EnumToString(difficulty);
        // Points at the owned copy, which must live as long as anyone holds this pointer.
        dungeonInfo = testHall.get();
    }
    dungeonId = dungeonInfo->id;

    // One hero for the whole run, as the roster creates a free one.
    int32_t groupId = 1;
    int32_t subId = 1;
    // A code without a hero ends construction here, so the starting pair 1 and 1 is never used as
    // a fallback.
    if (!config::CharacterSelectionUtils::GetCharacterId(characterCode, groupId, subId))
        throw platform::Error(fmt::format("The AI test cannot create hero {0}", helpers::EnumToString(characterCode)));
    hero = app::UserDataUtils::CreateCharacter(groupId, subId, helpers::CharacterCreationContext::Free, configs);
    core::NotNullReference::Check(hero.get(), "MainCharacterData");
}

TestAIBattleModeLogic::~TestAIBattleModeLogic() = default;

void TestAIBattleModeLogic::MapBindingContext(platform::inject::InjectionBinder& binder,
                                              platform::inject::CommandBinder& commandBinder) {
    // The run's objects come first: the steps bound below start on the signal and may then ask for
    // the hero's run data or the logics.
    PrepareRun(binder);
    auto sequence = commandBinder.Bind<dungeon::FinishLoadDungeonSignal>();
    // The shared world steps go in front and this mode's steps follow on the same binding.
    // InSequence at the end makes them run one after another, so their order matters: for
    // instance, the hero is spawned before the camera is given its target.
    dungeon::BindBattleWorldSteps(sequence)
        .To<InitTestAISystemCmd>()
        .To<dungeon::PreloadSkillPrefabCommand>()
        .To<dungeon::InitMonsterPoolCommand>()
        .To<dungeon::InitEffectPoolCommand>()
        .To<dungeon::InitHUDPrefabConfigCmd>()
        .To<dungeon::InitBattleInterfaceCmd>()
        .To<dungeon::InitHUDPoolCmd>()
        .To<InitTestAIIntefaceCmd>()
        .To<dungeon::InitBattleCameraCmd>()
        .To<dungeon::SpawnMainCharacterCmd>()
        .To<dungeon::InitDungeonSystemCmd>()
        .To<dungeon::SetMainCameraTargetCmd>()
        .To<TestAIFinishSetupDungeonCmd>()
        .To<dungeon::InitBattleGizmoDrawCmd>()
        .InSequence();
}

// Makes what belongs to a single run. The play state is told the dungeon first, under the kind
// that matches the floor test, and then the run data and the three logics are built from what the
// binder offers.
void TestAIBattleModeLogic::PrepareRun(platform::inject::InjectionBinder& binder) {
    if (floor != nullptr)
        services.playState->SetCurrentBloodyDungeon(dungeonId);
    else
        services.playState->SetCurrentAdventureDungeon(dungeonId);
    // The hero's templates read the hero and its loadout from the run data.
    runData = std::make_unique<battle::AdventureHeroRunData>(hero, BattleMode(), GetPreset());
    // The board gets a bare pointer while this object keeps ownership, so the entry is valid only
    // as long as this logic lives and PrepareRun is not called again. Without a dungeon service
    // the entry is left out.
    if (const auto board = binder.TryGet<dungeon::DungeonService>())
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, runData.get());

    interfaceLogic = std::make_unique<dungeon::CharacterTestModeBattleInterfaceLogic>(
        dungeon::TrialBattleInterfaceLogic::Services::Of(binder), binder.TryGet<dungeon::LoadCharacerSelectionScreenSignal>());
    // The win logic gets plain pointers, any of which is null when its type is not bound. They
    // hold no ownership, so the bound objects have to outlive the logic.
    winLogic = std::make_unique<dungeon::OnCharacterTestWinLogic>(dungeon::OnCharacterTestWinLogic::Services{
        binder.TryGet<dungeon::DungeonService>().get(), binder.TryGet<dungeon::SetEnableWarningMaskSignal>().get(),
        binder.TryGet<dungeon::ShowDungeonWinEffectSignal>().get()});
    loseLogic = std::make_unique<dungeon::OnCharacterTestLoseLogic>(binder.TryGet<dungeon::ShowDungeonLosePopupSignal>().get());
}

std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> TestAIBattleModeLogic::BattleEnvironmentAssetsPath() {
    // The tower case must be tested first: testHall is filled only in the hall case, and
    // dereferencing it on a tower run would be a null access.
    if (floor != nullptr) return std::make_unique<dungeon::BloodyTowerEnvironmentAssetsPath>(*floor);
    return std::make_unique<dungeon::AdventureBattleEnvironmentAssetsPath>(*testHall);
}

// Tells whether a stats row exists for the monster, looking in the tower table under the floor's
// number or in the monster table under the difficulty's number. A missing monster table counts as
// "no stats".
bool TestAIBattleModeLogic::HasMonsterStats(int32_t groupId, int32_t subId, int32_t level) const {
    if (floor != nullptr) return towerConfig->FindHeroBasicStats(groupId, subId, level, floor->floor) != nullptr;
    const auto monsters = services.configs->GetConfig<config::MonsterConfig>();
    return monsters && monsters->FindHeroBasicStats(groupId, subId, level, static_cast<int32_t>(difficulty)) != nullptr;
}

std::shared_ptr<config::MonsterData> TestAIBattleModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId,
                                                                                int32_t level,
                                                                                config::ConfigManager& configs) {
    // The lookups below read services.configs, not the argument. Comparing addresses refuses a
    // caller with another set of tables, who would otherwise get stats from these without
    // noticing.
    if (&configs != services.configs.get()) throw platform::Error("The AI test builds monsters from its own tables only");
    if (floor != nullptr) {
        // A tower monster gets two lookups: the level stats depend on level and floor, the basic
        // stats on the monster's ids alone. Both are owned by the monster data.
        auto levelStats = std::make_unique<dungeon::BloodyTowerModeFindMonsterLevelStats>(groupId, subId, level,
                                                                                          floor->floor, services.configs);
        auto basicStats = std::make_unique<dungeon::BloodyTowerModeFindMonsterBasicStats>(groupId, subId, services.configs);
        return std::make_shared<config::MonsterData>(groupId, subId, level, std::move(levelStats), std::move(basicStats));
    }
    return dungeon::AdventureMonsterData(groupId, subId, level, difficulty, services.configs, 1.0);
}

// Ignores the id asked for and always succeeds, as a test run has exactly one dungeon. The pointer
// handed out belongs to this logic or its tower table.
bool TestAIBattleModeLogic::FindDungeonInfo(int32_t, const config::IDungeonInfo*& di) {
    di = dungeonInfo;
    return true;
}

// PrepareRun also passes this mode to the hero's run data, so the answer must be settled by then;
// it is, as the floor is set in the constructor.
config::BattleMode TestAIBattleModeLogic::BattleMode() {
    return floor != nullptr ? config::BattleMode::BloodyTower : config::BattleMode::AI_Mode;
}

const config::Stage& TestAIBattleModeLogic::GetStageInfo(int32_t stageId) {
    if (floor == nullptr) return dungeonConfig->GetStageInfo(stageId);
    // The floor's stages are the tower's.
    const config::Stage* stage = nullptr;
    // Both the result and the pointer are checked, so the reference returned below is never made
    // from null.
    if (!towerConfig->FindStageById(stageId, stage) || stage == nullptr)
        throw platform::Error(fmt::format("The tower table has no stage {0}", stageId));
    return *stage;
}

// The logic is made in PrepareRun, so asking before MapBindingContext trips the check. The
// reference stays owned here, as with the win and interface logics below.
dungeon::IOnBattleLoseLogic& TestAIBattleModeLogic::OnDungeonLoseLogic() {
    core::NotNullReference::Check(loseLogic.get(), "OnCharacterTestLoseLogic");
    return *loseLogic;
}

dungeon::IOnBattleWinLogic& TestAIBattleModeLogic::OnDungeonWinLogic() {
    core::NotNullReference::Check(winLogic.get(), "OnCharacterTestWinLogic");
    return *winLogic;
}

dungeon::IBattleInterfaceLogic& TestAIBattleModeLogic::GetDungeonInterfaceLogic() {
    core::NotNullReference::Check(interfaceLogic.get(), "CharacterTestModeBattleInterfaceLogic");
    return *interfaceLogic;
}

// A new start logic for each call, shared with the caller and not kept here, unlike the win and
// lose logics.
std::shared_ptr<dungeon::IDungeonStartLogic> TestAIBattleModeLogic::GetDungeonStartLogic() {
    return std::make_shared<dungeon::DefaultDungeonStartLogic>();
}

void TestAIBattleModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    // Takes the item from the test hero made in the constructor; a hero without an inventory is
    // left as it is.
    if (auto* stock = hero->GetInventoryData()) stock->ConsumeBoostItem(type);
}

void TestAIBattleModeLogic::SetControllerLayoutId(int32_t layoutId) {
    // The layout is stored on the test hero's skill data, and the call does nothing when there is
    // none.
    if (auto* skills = hero->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace features
