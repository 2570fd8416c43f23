/*
 * Runs the adventure mode: it binds the battle's set-up steps, makes the screens and the win and
 * lose logics, and answers questions about dungeons, stages and monsters from the dungeon table.
 * MapBindingContext must come first for most of this, since it fetches the configuration registry
 * and table that the lookups share. Two dungeons are in play: the one given at construction, and
 * the one the play state says is entered, which is asked for anew on each lookup.
 */
#include "dungeon/modes/adventure/AdventureModeLogic.h"

#include <fmt/format.h>

#include "battle/damage/HealthComponent.h"
#include "battle/damage/InitDropItemSystemCmd.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/fighters/MonsterData.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/corpse/CheckAndInitPlayerCorpseTombCmd.h"
#include "dungeon/corpse/InitPlayerCorseSystemCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/hell/InitHellModeLogicCommand.h"
#include "dungeon/mode/DungeonRows.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/memoryshard/PositionTrackingCommands.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/setup/InitBattleGizmoDrawCmd.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "dungeon/ui/hud/InitHUDPoolCmd.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

// The parameter named services hides the member and is already moved from when the body runs, so
// the checks read this->services. Reading the bare name here would test emptied makers.
AdventureModeLogic::AdventureModeLogic(const config::Dungeon& dungeon, std::shared_ptr<userdata::MainCharacterData> hero,
                                       Services services)
    : dungeon(dungeon), services(std::move(services)), mainCharacterData(std::move(hero)) {
    core::NotNullReference::Check(mainCharacterData.get(), "MainCharacterData");
    core::NotNullReference::Check(this->services.playState, "GameStaticData");
    core::NotNullReference::Check(this->services.adventureState, "AdventurePlayState");
    core::NotNullReference::Check(this->services.equipmentVisuals, "EquipmentVisualRules");
    const auto requireMaker = [](bool present, const char* name) {
        if (!present) core::NotNullReference::Check(static_cast<const void*>(nullptr), name);
    };
    requireMaker(static_cast<bool>(this->services.makeInterfaceLogic), "makeInterfaceLogic");
    requireMaker(static_cast<bool>(this->services.makeWinLogic), "makeWinLogic");
    requireMaker(static_cast<bool>(this->services.makeLoseLogic), "makeLoseLogic");
    // Dereferences equipmentVisuals, so it has to follow that pointer's check.
    defaultEquippedEquipmentVisualInfo =
        std::make_unique<DefaultEquippedEquipmentVisualInfo>(*this->services.equipmentVisuals);
}

AdventureModeLogic::~AdventureModeLogic() = default;

// Must list the same steps in the same order as ProtectMapBindingContext binds them. The pool and
// HUD names are spelled out instead of taken from PoolAndHudStepNames because
// InitPlayerCorseSystemCmd sits between the gizmo and skill steps.
std::vector<std::string> AdventureModeLogic::SetUpSequence() {
    return SetUpStepNames({BattleWorldStepNames(),
                           {"InitBattleGizmoDrawCmd",
                            "InitPlayerCorseSystemCmd",
                            "PreloadSkillPrefabCommand",
                            "InitMonsterPoolCommand",
                            "InitEffectPoolCommand",
                            "InitHUDPrefabConfigCmd",
                            "InitBattleInterfaceCmd",
                            "InitHUDPoolCmd",
                            "InitBoostItemCmd",
                            "InitBattleCameraCmd",
                            "SpawnMainCharacterCmd",
                            "InitPetButtonSkillCmd",
                            "CheckAndInitPlayerCorpseTombCmd",
                            "SetMainCameraTargetCmd",
                            "InitDungeonSystemCmd",
                            "BossPositionTrackingCommand",
                            "LastDeadMonsterPositionTrackingCommand",
                            "InitHellModeLogicCommand",
                            "InitDropItemSystemCmd",
                            "AdventureModeFinishSetupDungeonCmd"}});
}

void AdventureModeLogic::ProtectMapBindingContext(platform::inject::InjectionBinder&,
                                                  platform::inject::CommandBinder& commandBinder) {
    // Kept in a local because BindBattleWorldSteps takes its sequence by non-const reference; the
    // chain then goes on from the reference it returns. AdventureModeFinishSetupDungeonCmd stays
    // last, after every step that builds part of the battle.
    auto sequence = commandBinder.Bind<FinishLoadDungeonSignal>();
    BindBattleWorldSteps(sequence)
        .To<InitBattleGizmoDrawCmd>()
        .To<InitPlayerCorseSystemCmd>()
        .To<PreloadSkillPrefabCommand>()
        .To<InitMonsterPoolCommand>()
        .To<InitEffectPoolCommand>()
        .To<InitHUDPrefabConfigCmd>()
        .To<InitBattleInterfaceCmd>()
        .To<InitHUDPoolCmd>()
        .To<InitBoostItemCmd>()
        .To<InitBattleCameraCmd>()
        .To<SpawnMainCharacterCmd>()
        .To<InitPetButtonSkillCmd>()
        .To<CheckAndInitPlayerCorpseTombCmd>()
        .To<SetMainCameraTargetCmd>()
        .To<InitDungeonSystemCmd>()
        .To<BossPositionTrackingCommand>()
        .To<LastDeadMonsterPositionTrackingCommand>()
        .To<InitHellModeLogicCommand>()
        .To<battle::InitDropItemSystemCmd>()
        .To<AdventureModeFinishSetupDungeonCmd>()
        .InSequence();
}

// Adds one battle per call, so a count of 4 becomes 5. It touches only the adventure state and
// therefore works before MapBindingContext.
void AdventureModeLogic::OnStartLoadScene() {
    services.adventureState->SetBattleCount(services.adventureState->BattleCount() + 1);
}

// The order matters: the registry yields the table, and both are stored before any step is bound
// or any maker runs, so a maker that calls back into this mode's lookups finds them ready. A
// missing registry or table throws before anything is bound.
void AdventureModeLogic::MapBindingContext(platform::inject::InjectionBinder& binder,
                                           platform::inject::CommandBinder& commandBinder) {
    services.adventureState->SetCurrentAdventureDungeon(dungeon.id);
    // Kept for the mode's life, since GenerateMonsterData later accepts this very registry object
    // and no other.
    configManager = services.playState->GetConfigManager();
    core::NotNullReference::Check(configManager.get(), "ConfigManager");
    dungeonConfig = configManager->GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeonConfig.get(), "DungeonConfig");
    ProtectMapBindingContext(binder, commandBinder);
    injectionBinder = &binder;
    interfaceLogic = services.makeInterfaceLogic(dungeon, binder);
    // The screens are checked at once, whereas a null win or lose logic goes unnoticed until
    // OnDungeonWinLogic or OnDungeonLoseLogic is called.
    core::NotNullReference::Check(interfaceLogic.get(), "AdventureBattleInterfaceLogic");
    adventureWinLogic = services.makeWinLogic(binder, *mainCharacterData);
    adventureLoseLogic = services.makeLoseLogic(binder, *mainCharacterData);
}

// The lookups below go through here, so calling one too early gives a clear error instead of
// dereferencing a null table.
const config::DungeonConfig& AdventureModeLogic::Table() const {
    if (!dungeonConfig) throw platform::Error("The adventure mode reads the dungeon table only once its bindings are made");
    return *dungeonConfig;
}

// Uses the dungeon given at construction, not the table, so it can be called before the bindings
// are made. The caller owns the result.
std::unique_ptr<IBattleEnvironmentAssetsPath> AdventureModeLogic::BattleEnvironmentAssetsPath() {
    return std::make_unique<AdventureBattleEnvironmentAssetsPath>(dungeon);
}

// Difficulty and stat scale come from the dungeon now entered, not from the one given at
// construction. Because that row is looked up first, a call before MapBindingContext fails in
// Table() and not at the registry check.
std::shared_ptr<config::MonsterData> AdventureModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId,
                                                                             int32_t level,
                                                                             config::ConfigManager& configs) {
    const config::IDungeonInfo& row = CurrentlyEnterDungeonInfo();
    // Only a config::Dungeon row carries a statScale. For any other kind of row the pointer cast
    // gives null and the scale falls back to 1.0, where a reference cast would throw.
    const auto* node = dynamic_cast<const config::Dungeon*>(&row);
    std::shared_ptr<config::ConfigManager> shared = configManager;
    // An identity check: a different registry is refused even if its tables hold the same values,
    // so the monster and its dungeon row come from one set of tables.
    if (shared.get() != &configs) throw platform::Error("The adventure mode builds monsters from its own tables only");
    return AdventureMonsterData(groupId, subId, level, row.GetDifficulty(), shared, node ? node->statScale : 1.0);
}

// Asks the play state each time and keeps no copy, so the answer follows the player into another
// dungeon and may differ from dungeon.id.
int32_t AdventureModeLogic::CurrentlyEnterDungeonId() { return services.playState->GetCurrentAdventureDungeonEnter(); }

const config::IDungeonInfo& AdventureModeLogic::CurrentlyEnterDungeonInfo() {
    return RequiredDungeonRow(Table(), CurrentlyEnterDungeonId());
}

// The bool does not cover a call made too early: before the bindings are made, Table() throws here
// as well.
bool AdventureModeLogic::FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) { return FindDungeonRow(Table(), id, di); }

const config::Stage& AdventureModeLogic::GetStageInfo(int32_t stageId) { return Table().GetStageInfo(stageId); }

// Null means either that MapBindingContext has not run or that the maker returned nothing; both
// throw here. The mode keeps ownership, so the reference must not outlive it.
IOnBattleLoseLogic& AdventureModeLogic::OnDungeonLoseLogic() {
    core::NotNullReference::Check(adventureLoseLogic.get(), "OnAdventureLoseLogic");
    return *adventureLoseLogic;
}

IOnBattleWinLogic& AdventureModeLogic::OnDungeonWinLogic() {
    core::NotNullReference::Check(adventureWinLogic.get(), "OnAdventureWinLogic");
    return *adventureWinLogic;
}

IBattleInterfaceLogic& AdventureModeLogic::GetDungeonInterfaceLogic() {
    core::NotNullReference::Check(interfaceLogic.get(), "AdventureBattleInterfaceLogic");
    return *interfaceLogic;
}

// Needs no check, as the constructor always makes this object or throws.
IEquippedEquipmentVisualInfo& AdventureModeLogic::EquippedEquipmentVisualInfo() {
    return *defaultEquippedEquipmentVisualInfo;
}

// Makes a new object on each call, so anything a caller changes in one start logic is not seen
// through the next.
std::shared_ptr<IDungeonStartLogic> AdventureModeLogic::GetDungeonStartLogic() {
    return std::make_shared<DefaultDungeonStartLogic>();
}

// One switch for the whole dungeon table, not a setting of each dungeon.
bool AdventureModeLogic::IsCanResurrection() { return Table().GetDungeonConfigConstant().enableResurrectionInDungeon; }

// Reports the dungeon now entered, with health as it stands at the moment of the call, so whether
// the figures include the potion's healing depends on when the caller sends this.
void AdventureModeLogic::SendUseHpPotionMetric(Metric& metric, const userdata::MainCharacterData& mcd,
                                               const battle::HealthComponent& healthComponent) {
    const DefaultPlayerProgressionData data(mcd, CurrentlyEnterDungeonId(), Table());
    metric.SendPlayerProgressionUseHpPotionInDungeonMode(data, healthComponent.CurHealth(), healthComponent.MaxHealth());
}

// Goes by the dungeon given at construction, not the one entered. The table's row wins: if it asks
// 6 stamina and the given dungeon 5, the answer is 6, and 5 is used only when the table has no
// such row. The fallback does not help before the bindings are made, when Table() throws.
int32_t AdventureModeLogic::KeyRequire() {
    const config::Dungeon* row = Table().GetDungeonInfo(dungeon.id);
    return row ? row->staminaRequire : dungeon.staminaRequire;
}

// A hero without inventory data uses up nothing, and the caller is not told.
void AdventureModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    if (auto* stock = mainCharacterData->GetInventoryData()) stock->ConsumeBoostItem(type);
}

// Likewise does nothing when the hero has no skill data, so the chosen layout is then not kept.
void AdventureModeLogic::SetControllerLayoutId(int32_t layoutId) {
    if (auto* skills = mainCharacterData->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace dungeon
