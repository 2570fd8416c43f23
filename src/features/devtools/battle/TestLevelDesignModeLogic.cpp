/*
 * Answers what a battle asks of its mode from one dungeon row, the level-design tables and the
 * selected hero. The constructor checks the services and fetches the tables, so a missing one
 * fails before any scene is bound. MapBindingContext then publishes the hero's run data, chains
 * the set-up commands and creates the interface, win and lose logics that the getters hand out.
 * Stage, monster and dungeon lookups depend only on what the constructor prepared and work without
 * that binding.
 */
#include "features/devtools/battle/TestLevelDesignModeLogic.h"

#include <utility>

#include "battle/templates/AdventureHeroRunData.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/fighters/MonsterData.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "core/Service.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "features/devtools/battle/TestLevelDesignLogics.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace features {

// The last five names repeat, in order, the five commands that MapBindingContext adds after the
// shared steps. Nothing ties the two lists together, so a step added, removed or moved there has
// to be changed here too.
std::vector<std::string> TestLevelDesignModeLogic::SetUpSequence() {
    return dungeon::SetUpStepNames({dungeon::BattleWorldStepNames(),
                                    dungeon::PoolAndHudStepNames(),
                                    {"InitBattleCameraCmd", "SpawnMainCharacterCmd", "InitDungeonSystemCmd",
                                     "SetMainCameraTargetCmd", "TestLevelDesignFinishSetupDungeonCmd"}});
}

TestLevelDesignModeLogic::TestLevelDesignModeLogic(const config::Dungeon& row, Services services)
    : row(row), services(std::move(services)) {
    // `this->services` is the member; the parameter was emptied by the move. The manager has to
    // pass its check before the tables are fetched through it below.
    core::NotNullReference::Check(this->services.configs.get(), "ConfigManager");
    core::NotNullReference::Check(this->services.equipmentVisuals, "EquipmentVisualRules");
    core::NotNullReference::Check(this->services.hero.get(), "MainCharacterData");
    levelDesign = this->services.configs->GetConfig<config::TestLevelDesignDungeonConfig>();
    core::NotNullReference::Check(levelDesign.get(), "TestLevelDesignDungeonConfig");
    dungeons = this->services.configs->GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeons.get(), "DungeonConfig");
    // Built last because it dereferences the visual rules checked above.
    // EquippedEquipmentVisualInfo returns it without a check, so it has to exist from construction
    // on.
    visualInfo = std::make_unique<dungeon::DefaultEquippedEquipmentVisualInfo>(*this->services.equipmentVisuals);
}

// Defined here because the header only forward-declares HeroRunData, and the unique_ptr holding it
// needs the complete type to delete it.
TestLevelDesignModeLogic::~TestLevelDesignModeLogic() = default;

void TestLevelDesignModeLogic::MapBindingContext(platform::inject::InjectionBinder& binder,
                                                 platform::inject::CommandBinder& commandBinder) {
    // The hero's templates read the hero and its loadout from the run data.
    runData = std::make_unique<battle::AdventureHeroRunData>(services.hero, BattleMode(), GetPreset());
    // Without a board the entry is skipped here, but the set-up still can't complete: the win
    // logic built below throws on a null board.
    const auto board = binder.TryGet<dungeon::DungeonService>();
    // The entry is a raw pointer and this mode stays the owner, so the mode has to outlive whoever
    // reads the run data from the board. It is stored as the base type HeroRunData*, not as the
    // adventure class created above.
    if (board) board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, runData.get());

    // One chain hangs on the finished-load signal: the shared world steps, then pool and HUD, then
    // this mode's own five. The nested calls pass the same binding along, so the inner one adds
    // its steps first.
    auto sequence = commandBinder.Bind<dungeon::FinishLoadDungeonSignal>();
    dungeon::BindPoolAndHudSteps(dungeon::BindBattleWorldSteps(sequence))
        .To<dungeon::InitBattleCameraCmd>()
        .To<dungeon::SpawnMainCharacterCmd>()
        .To<dungeon::InitDungeonSystemCmd>()
        .To<dungeon::SetMainCameraTargetCmd>()
        .To<TestLevelDesignFinishSetupDungeonCmd>()
        .InSequence();

    interfaceLogic = std::make_unique<TestLevelDesignBattleInterfaceLogic>(
        dungeon::TrialBattleInterfaceLogic::Services::Of(binder), core::Service::Get<LevelDesignTestSignalManager>());
    // The values are matched to the fields of Services by position, so reordering that struct
    // means reordering this list. The board, hero and signals go in as raw pointers that keep
    // nothing alive; their owners have to outlast the logic. A signal that isn't bound arrives as
    // null and makes the constructor throw.
    winLogic = std::make_unique<OnTestLevelDesignWinLogic>(OnTestLevelDesignWinLogic::Services{
        board.get(), levelDesign, dungeons, services.hero.get(), binder.TryGet<dungeon::SetEnableWarningMaskSignal>().get(),
        binder.TryGet<dungeon::ShowDungeonWinEffectSignal>().get()});
    loseLogic = std::make_unique<OnTestLevelDesignLoseLogic>(binder.TryGet<dungeon::ShowDungeonLosePopupSignal>().get());
}

std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> TestLevelDesignModeLogic::BattleEnvironmentAssetsPath() {
    return std::make_unique<dungeon::TestLevelDesignBattleEnvironmentAssetsPath>(row);
}

std::shared_ptr<config::MonsterData> TestLevelDesignModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId,
                                                                                   int32_t level,
                                                                                   config::ConfigManager& configs) {
    // Compares identity, not content. Both stat lookups below read from the mode's own manager, so
    // a different one passed in would otherwise be ignored without notice.
    if (&configs != services.configs.get())
        throw platform::Error("The level-design test builds monsters from its own tables only");
    auto levelStats = std::make_unique<dungeon::TestLevelDesignModeFindMonsterLevelStats>(
        groupId, subId, level, row.GetDifficulty(), services.configs);
    auto basicStats = std::make_unique<dungeon::AdventureModeFindMonsterBasicStats>(groupId, subId, services.configs);
    return std::make_shared<config::MonsterData>(groupId, subId, level, std::move(levelStats), std::move(basicStats));
}

bool TestLevelDesignModeLogic::FindDungeonInfo(int32_t, const config::IDungeonInfo*& di) {
    // Points into this mode's own copy of the row, so the result is valid only as long as the mode
    // lives.
    di = &row;
    return true;
}

const config::Stage& TestLevelDesignModeLogic::GetStageInfo(int32_t stageId) {
    const config::Stage* stage = nullptr;
    // A lookup counts only if it reports success and also yields a stage. With stage 0 alone in
    // the table, asking for 7 falls through to stage 0; with an empty table the member emptyStage
    // is returned, which keeps the reference valid after the call.
    if (levelDesign->FindStageById(stageId, stage) && stage != nullptr) return *stage;
    if (levelDesign->FindStageById(0, stage) && stage != nullptr) return *stage;
    return emptyStage;
}

dungeon::IOnBattleLoseLogic& TestLevelDesignModeLogic::OnDungeonLoseLogic() {
    // The logic is null until the binding has run; the check turns that into an error naming the
    // class instead of a null dereference.
    core::NotNullReference::Check(loseLogic.get(), "OnTestLevelDesignLoseLogic");
    return *loseLogic;
}

dungeon::IOnBattleWinLogic& TestLevelDesignModeLogic::OnDungeonWinLogic() {
    core::NotNullReference::Check(winLogic.get(), "OnTestLevelDesignWinLogic");
    return *winLogic;
}

dungeon::IBattleInterfaceLogic& TestLevelDesignModeLogic::GetDungeonInterfaceLogic() {
    core::NotNullReference::Check(interfaceLogic.get(), "TestLevelDesignBattleInterfaceLogic");
    return *interfaceLogic;
}

std::shared_ptr<dungeon::IDungeonStartLogic> TestLevelDesignModeLogic::GetDungeonStartLogic() {
    // A new object per call, owned by the caller, unlike the win, lose and interface logics that
    // the mode keeps.
    return std::make_shared<dungeon::DefaultDungeonStartLogic>();
}

void TestLevelDesignModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    // The call goes to the inventory of the selected hero, not to a copy made for the test. A hero
    // without inventory data makes this a silent no-op.
    if (auto* stock = services.hero->GetInventoryData()) stock->ConsumeBoostItem(type);
}

void TestLevelDesignModeLogic::SetControllerLayoutId(int32_t layoutId) {
    // Like the boost items, this changes the hero's own data and does nothing when the hero has no
    // skill data.
    if (auto* skills = services.hero->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace features
