/*
 * Runs a tower floor as a battle mode: it binds the set-up steps to the end of dungeon loading and
 * answers the battle's questions about floor, stages, monsters and hero. MapBindingContext has to
 * come first, since it fetches the tower table; until then the lookups that go through Table()
 * throw. The floor is fixed at construction, while the hero is asked for anew at each use and kept
 * in a member, so that the reference handed out stays valid.
 */
#include "dungeon/modes/tower/BloodyTowerModeLogic.h"

#include <fmt/format.h>

#include <utility>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/MonsterData.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/memoryshard/PositionTrackingCommands.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/ModePlayState.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

BloodyTowerModeLogic::BloodyTowerModeLogic(std::shared_ptr<const config::BloodyTowerFloorInfo> floorInfo,
                                           CurrentHero currentHero, ModeServices services)
    : CompanionModeLogic(std::move(services)), info(std::move(floorInfo)), currentHero(std::move(currentHero)) {
    core::NotNullReference::Check(info.get(), "BloodyTowerFloorInfo");
    // The member is named through this because the parameter of the same name hides it and has
    // been moved from. A std::function offers no pointer to check, so an empty one is reported by
    // checking a null pointer under its name.
    if (!this->currentHero) core::NotNullReference::Check(static_cast<const void*>(nullptr), "CurrentHero");
}

BloodyTowerModeLogic::~BloodyTowerModeLogic() = default;

// This list is written separately from the bindings in ProtectMapBindingContext; a change of steps
// or order has to be made in both.
std::vector<std::string> BloodyTowerModeLogic::SetUpSequence() {
    return SetUpStepNames({BattleWorldStepNames(),
                           PoolAndHudStepNames(),
                           {"InitBoostItemCmd", "InitBattleCameraCmd", "SpawnMainCharacterCmd", "InitPetButtonSkillCmd",
                            "SetMainCameraTargetCmd", "InitDungeonSystemCmd", "BossPositionTrackingCommand",
                            "LastDeadMonsterPositionTrackingCommand", "BloodyTowerModeFinishSetupDungeonCmd"}});
}

// A derived mode can override this to bind another sequence, while MapBindingContext still fetches
// the table before it and makes the companions after it.
void BloodyTowerModeLogic::ProtectMapBindingContext(platform::inject::InjectionBinder&,
                                                    platform::inject::CommandBinder& commandBinder) {
    auto sequence = commandBinder.Bind<FinishLoadDungeonSignal>();
    BindBattleWorldSteps(sequence);
    BindPoolAndHudSteps(sequence)
        .To<InitBoostItemCmd>()
        .To<InitBattleCameraCmd>()
        .To<SpawnMainCharacterCmd>()
        .To<InitPetButtonSkillCmd>()
        .To<SetMainCameraTargetCmd>()
        .To<InitDungeonSystemCmd>()
        .To<BossPositionTrackingCommand>()
        .To<LastDeadMonsterPositionTrackingCommand>()
        .To<BloodyTowerModeFinishSetupDungeonCmd>()
        .InSequence();
}

void BloodyTowerModeLogic::MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                             platform::inject::CommandBinder& commandBinder) {
    companions.Services().modeState->SetCurrentBloodyDungeon(info->id);
    configManager = companions.Configs();
    bloodyTowerConfig = configManager->GetConfig<config::BloodyTowerConfig>();
    // A missing table stops the binding before a step is bound.
    core::NotNullReference::Check(bloodyTowerConfig.get(), "BloodyTowerConfig");
    ProtectMapBindingContext(injectionBinder, commandBinder);
    // Made last, so a companion that calls back into this mode finds the table already fetched.
    companions.Make(*this, injectionBinder);
}

const config::BloodyTowerConfig& BloodyTowerModeLogic::Table() const {
    // A null table means that MapBindingContext has not got as far as fetching it.
    if (!bloodyTowerConfig) throw platform::Error("The tower mode reads the tower table only once its bindings are made");
    return *bloodyTowerConfig;
}

std::unique_ptr<IBattleEnvironmentAssetsPath> BloodyTowerModeLogic::BattleEnvironmentAssetsPath() {
    return std::make_unique<BloodyTowerEnvironmentAssetsPath>(*info);
}

std::shared_ptr<config::MonsterData> BloodyTowerModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId,
                                                                               int32_t level,
                                                                               config::ConfigManager& configs) {
    // Called only for its throw, since configManager is null until the bindings are made.
    Table();
    // Both lookups below read from configManager, so the registry passed in is held against it
    // first.
    RequireOwnTables(configManager, configs);
    // The level stats depend on the floor number as well as on the monster and its level; the
    // basic stats need only the group and sub id.
    auto levelStats =
        std::make_unique<BloodyTowerModeFindMonsterLevelStats>(groupId, subId, level, info->floor, configManager);
    auto basicStats = std::make_unique<BloodyTowerModeFindMonsterBasicStats>(groupId, subId, configManager);
    return std::make_shared<config::MonsterData>(groupId, subId, level, std::move(levelStats), std::move(basicStats));
}

int32_t BloodyTowerModeLogic::CurrentlyEnterDungeonId() {
    // The id comes from the play state and not from info, so CurrentlyEnterDungeonInfo returns the
    // table's floor for that id, which need not be the object given at construction.
    return companions.Services().playState->GetCurrentBloodyDungeonEnter();
}

const config::IDungeonInfo& BloodyTowerModeLogic::CurrentlyEnterDungeonInfo() {
    const int32_t id = CurrentlyEnterDungeonId();
    const config::IDungeonInfo* floor = nullptr;
    if (!FindDungeonInfo(id, floor)) throw platform::Error(fmt::format("BloodyTowerConfig does not contain floor of id {0}", id));
    return *floor;
}

bool BloodyTowerModeLogic::FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) {
    // The lookup needs a pointer of the floor's own type, which is then converted to the
    // interface. On a miss di is left as the caller set it.
    const config::BloodyTowerFloorInfo* floor = nullptr;
    if (!Table().FindFloorById(id, floor)) return false;
    di = floor;
    return true;
}

const config::Stage& BloodyTowerModeLogic::GetStageInfo(int32_t stageId) {
    const config::Stage* stage = nullptr;
    const bool found = Table().FindStageById(stageId, stage);
    return FoundStage(found, stage, "tower", stageId);
}

std::shared_ptr<IDungeonStartLogic> BloodyTowerModeLogic::GetDungeonStartLogic() {
    // Two calls give two separate objects, so state kept in one is not seen through the other.
    return std::make_shared<DefaultDungeonStartLogic>();
}

bool BloodyTowerModeLogic::IsCanResurrection() {
    // Serves only as a guard: it throws while configManager is still null. The switch itself is
    // read from the table fetched below, not from bloodyTowerConfig.
    Table();
    const auto current = configManager->GetConfig<config::BloodyTowerConfig>();
    // The fresh fetch can come back empty even though the table was there at binding time, so it
    // is checked again.
    core::NotNullReference::Check(current.get(), "BloodyTowerConfig");
    return current->GetConfigConstant().enableResurrectionInDungeon;
}

int32_t BloodyTowerModeLogic::KeyRequire() { return info->staminaRequire; }

const userdata::MainCharacterData& BloodyTowerModeLogic::MainCharacterData() {
    // Kept in the member and not in a local, because the method returns a reference: the shared
    // ownership keeps the hero alive until a later call replaces it.
    hero = currentHero();
    core::NotNullReference::Check(hero.get(), "MainCharacterData");
    return *hero;
}

void BloodyTowerModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    // Called for its effect on the hero member: it fetches the current hero and throws if there is
    // none, so the pointer used next is not null.
    MainCharacterData();
    // Without inventory data nothing is consumed and no error is raised.
    if (auto* stock = hero->GetInventoryData()) stock->ConsumeBoostItem(type);
}

void BloodyTowerModeLogic::SetControllerLayoutId(int32_t layoutId) {
    // Refreshes the hero member first, so the layout goes to the current hero and not to one
    // fetched earlier.
    MainCharacterData();
    if (auto* skills = hero->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace dungeon
