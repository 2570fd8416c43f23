/*
 * Answers the battle's mode-specific questions for the three trials. Construction finds the trial
 * dungeon and sets the visuals; MapBindingContext then takes the tables, publishes the run data,
 * binds the set-up sequence and builds the screen, win and lose logics. Getters for what is built
 * there throw if called earlier. The character and skill trials fight with a hero handed to them,
 * while the cosmetic trial looks up the player's hero in the inventory. Each trial also picks its
 * own finish command and its own way out.
 */
#include "dungeon/modes/trial/TrialModeLogics.h"

#include <fmt/format.h>

#include <utility>

#include "battle/templates/AdventureHeroRunData.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/fighters/MonsterData.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/mode/DungeonRows.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/modes/trial/TrialBattleInterfaceLogics.h"
#include "dungeon/modes/trial/TrialEndLogics.h"
#include "dungeon/modes/trial/TrialFinishSetupDungeonCmds.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {

// Names the steps in the order BindSetUpSequence binds them. The last steps are written out
// separately in both places, so a step added, removed or moved in one needs the same change in the
// other.
std::vector<std::string> TrialModeLogic::SetUpSequence(const std::string& finishCommand) {
    return SetUpStepNames({BattleWorldStepNames(),
                           PoolAndHudStepNames(),
                           {"InitBattleCameraCmd", "SpawnMainCharacterCmd", "InitDungeonSystemCmd", "SetMainCameraTargetCmd",
                            finishCommand}});
}

// Binds the whole set-up to FinishLoadDungeonSignal as one ordered sequence. The camera and the
// hero come before SetMainCameraTargetCmd, which concerns both, and Finish comes last because it
// works on what the earlier steps made, such as the hero whose attack it sets. Each trial
// instantiates this with its own finish class.
template <class Finish>
void TrialModeLogic::BindSetUpSequence(platform::inject::CommandBinder& commandBinder) {
    auto sequence = commandBinder.Bind<FinishLoadDungeonSignal>();
    BindBattleWorldSteps(sequence);
    BindPoolAndHudSteps(sequence)
        .To<InitBattleCameraCmd>()
        .To<SpawnMainCharacterCmd>()
        .To<InitDungeonSystemCmd>()
        .To<SetMainCameraTargetCmd>()
        .To<Finish>()
        .InSequence();
}

// The table is read here just to find the dungeon. The configManager and dungeonConfig members are
// not filled until MapBindingContext, so Table cannot be used from a derived constructor.
TrialModeLogic::TrialModeLogic(Services services) : services(services) {
    core::NotNullReference::Check(services.playState, "GameStaticData");
    core::NotNullReference::Check(services.equipmentVisuals, "EquipmentVisualRules");
    const auto configs = services.playState->GetConfigManager();
    core::NotNullReference::Check(configs.get(), "ConfigManager");
    const auto table = configs->GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(table.get(), "DungeonConfig");
    dungeon = table->GetDungeonInfo(kTrialDungeonId);
    // Without its dungeon the mode is never built, which is why the methods below use the dungeon
    // pointer without testing it.
    if (!dungeon) throw platform::Error(fmt::format("The dungeon table has no trial dungeon {0}", kTrialDungeonId));
    // This is the default look; the cosmetic trial's constructor replaces it after this one has
    // finished.
    itemVisualInfo = std::make_unique<DefaultEquippedEquipmentVisualInfo>(*services.equipmentVisuals);
}

// Defaulted in this file, where the types behind the owning pointers are complete, as deleting
// them requires.
TrialModeLogic::~TrialModeLogic() = default;

void TrialModeLogic::MapBindingContext(platform::inject::InjectionBinder& binder,
                                       platform::inject::CommandBinder& commandBinder) {
    // The tables are kept in members from here on: GenerateMonsterData shares the manager, and the
    // row getters return references into the dungeon table.
    configManager = services.playState->GetConfigManager();
    core::NotNullReference::Check(configManager.get(), "ConfigManager");
    dungeonConfig = configManager->GetConfig<config::DungeonConfig>();
    core::NotNullReference::Check(dungeonConfig.get(), "DungeonConfig");
    // The hero's templates read the hero and its loadout from the run data.
    runData = std::make_unique<battle::AdventureHeroRunData>(TrialHero(), BattleMode(), GetPreset());
    // The board receives a bare pointer to run data that this mode owns, so the mode must live for
    // as long as the hero's templates read it. With no board the entry is skipped, but the screen
    // logic built below then throws.
    if (const auto board = binder.TryGet<DungeonService>())
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, runData.get());
    ProtectMapBindingContext(binder, commandBinder);
    // The screen and end logics take their services from the binder, so they are built here and
    // not in the constructor.
    interfaceLogic = MakeInterfaceLogic(binder);
    // The win logic checks all three services as it is built, so a missing binding shows up while
    // the bindings are made and not when the fight is won.
    adventureWinLogic = std::make_unique<OnCharacterTestWinLogic>(OnCharacterTestWinLogic::Services{
        binder.TryGet<DungeonService>().get(), binder.TryGet<SetEnableWarningMaskSignal>().get(),
        binder.TryGet<ShowDungeonWinEffectSignal>().get()});
    adventureLoseLogic = std::make_unique<OnCharacterTestLoseLogic>(binder.TryGet<ShowDungeonLosePopupSignal>().get());
}

const config::DungeonConfig& TrialModeLogic::Table() const {
    if (!dungeonConfig) throw platform::Error("A trial reads the dungeon table only once its bindings are made");
    return *dungeonConfig;
}

std::unique_ptr<IBattleEnvironmentAssetsPath> TrialModeLogic::BattleEnvironmentAssetsPath() {
    return std::make_unique<AdventureBattleEnvironmentAssetsPath>(*dungeon);
}

std::shared_ptr<config::MonsterData> TrialModeLogic::GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                                         config::ConfigManager& configs) {
    std::shared_ptr<config::ConfigManager> shared = configManager;
    // Compares addresses, not contents: the caller's manager must be the very one held here,
    // because the shared pointer is what gets passed on. Before MapBindingContext the member is
    // null, so a call then throws as well.
    if (shared.get() != &configs) throw platform::Error("A trial builds monsters from its own tables only");
    // The monster's difficulty is that of the trial dungeon, whichever group, sub id and level are
    // asked for.
    return AdventureMonsterData(groupId, subId, level, dungeon->GetDifficulty(), shared, 1.0);
}

int32_t TrialModeLogic::CurrentlyEnterDungeonId() { return dungeon->id; }

const config::IDungeonInfo& TrialModeLogic::CurrentlyEnterDungeonInfo() {
    // Goes through the table by id and not through the stored dungeon, so unlike
    // CurrentlyEnterDungeonId it works only once the bindings are made.
    return RequiredDungeonRow(Table(), CurrentlyEnterDungeonId());
}

bool TrialModeLogic::FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) { return FindDungeonRow(Table(), id, di); }

const config::Stage& TrialModeLogic::GetStageInfo(int32_t stageId) { return Table().GetStageInfo(stageId); }

IOnBattleLoseLogic& TrialModeLogic::OnDungeonLoseLogic() {
    // Null until MapBindingContext has run; a call before that throws with the name of the missing
    // logic. The win and interface getters below follow the same rule.
    core::NotNullReference::Check(adventureLoseLogic.get(), "OnCharacterTestLoseLogic");
    return *adventureLoseLogic;
}

IOnBattleWinLogic& TrialModeLogic::OnDungeonWinLogic() {
    core::NotNullReference::Check(adventureWinLogic.get(), "OnCharacterTestWinLogic");
    return *adventureWinLogic;
}

IBattleInterfaceLogic& TrialModeLogic::GetDungeonInterfaceLogic() {
    core::NotNullReference::Check(interfaceLogic.get(), "TrialBattleInterfaceLogic");
    return *interfaceLogic;
}

// Needs no check, because the constructor has already filled it; it can be used before the
// bindings are made.
IEquippedEquipmentVisualInfo& TrialModeLogic::EquippedEquipmentVisualInfo() { return *itemVisualInfo; }

std::shared_ptr<IDungeonStartLogic> TrialModeLogic::GetDungeonStartLogic() {
    return std::make_shared<DefaultDungeonStartLogic>();
}

CharacterTestModeLogic::CharacterTestModeLogic(std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                                               Services services)
    : TrialModeLogic(services), _mainCharacterData(std::move(mainCharacterData)) {
    // A null hero is refused here, so the boost item and controller layout methods can use the
    // pointer directly.
    core::NotNullReference::Check(_mainCharacterData.get(), "MainCharacterData");
}

void CharacterTestModeLogic::ProtectMapBindingContext(platform::inject::InjectionBinder&,
                                                      platform::inject::CommandBinder& commandBinder) {
    BindSetUpSequence<CharacterTestFinishSetupDungeonCmd>(commandBinder);
}

std::unique_ptr<IBattleInterfaceLogic> CharacterTestModeLogic::MakeInterfaceLogic(
    platform::inject::InjectionBinder& binder) {
    // A missing selection signal arrives as null and makes the logic's constructor throw, so the
    // trial does not start without a way back.
    return std::make_unique<CharacterTestModeBattleInterfaceLogic>(
        TrialBattleInterfaceLogic::Services::Of(binder), binder.TryGet<LoadCharacerSelectionScreenSignal>());
}

CosmeticTestModeLogic::CosmeticTestModeLogic(const CosmeticTestData& cosmeticTestData, bool isGalleryScene,
                                             Services services, std::shared_ptr<HeroInventory> heroes)
    : TrialModeLogic(services), isGalleryScene(isGalleryScene), heroes(std::move(heroes)) {
    core::NotNullReference::Check(this->heroes.get(), "HeroInventory");
    // Takes the place of the default visuals set by the base constructor, so the hero shows the
    // trial's look from the first request on.
    itemVisualInfo = std::make_unique<CosmeticTestItemVisualInfo>(cosmeticTestData);
}

std::shared_ptr<userdata::MainCharacterData> CosmeticTestModeLogic::TrialHero() {
    userdata::MainCharacterData* hero = heroes->GetMainCharacterData();
    core::NotNullReference::Check(hero, "MainCharacterData");
    // Shares an empty owner while pointing at the hero, so this pointer never deletes it: the run
    // data wants a shared pointer, but the hero belongs to the inventory. It stays valid only
    // while the inventory keeps that hero. An ordinary shared_ptr made from the raw address would
    // delete the hero a second time.
    return std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), hero);
}

const userdata::MainCharacterData& CosmeticTestModeLogic::MainCharacterData() {
    // Asked of the inventory on each call, whereas the run data keeps the hero that was found when
    // the bindings were made.
    const userdata::MainCharacterData* hero = heroes->GetMainCharacterData();
    core::NotNullReference::Check(hero, "MainCharacterData");
    return *hero;
}

void CosmeticTestModeLogic::ProtectMapBindingContext(platform::inject::InjectionBinder&,
                                                     platform::inject::CommandBinder& commandBinder) {
    BindSetUpSequence<CosmeticTestFinishSetupDungeonCmd>(commandBinder);
}

std::unique_ptr<IBattleInterfaceLogic> CosmeticTestModeLogic::MakeInterfaceLogic(
    platform::inject::InjectionBinder& binder) {
    // The gallery flag goes along so that Back can choose between the cosmetic gallery and the
    // main hub.
    return std::make_unique<CosmeticTestModeBattleInterfaceLogic>(
        TrialBattleInterfaceLogic::Services::Of(binder), isGalleryScene,
        CosmeticTestModeBattleInterfaceLogic::Exits::Of(binder));
}

TestSkillModeLogic::TestSkillModeLogic(std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                                       userdata::Preset preset, Services services)
    : TrialModeLogic(services), _mainCharacterData(std::move(mainCharacterData)), preset(preset) {
    // MakeInterfaceLogic reads the hero's loadout without a test of its own, so null must not get
    // past this point.
    core::NotNullReference::Check(_mainCharacterData.get(), "MainCharacterData");
}

void TestSkillModeLogic::ProtectMapBindingContext(platform::inject::InjectionBinder&,
                                                  platform::inject::CommandBinder& commandBinder) {
    BindSetUpSequence<TestSkillFinishSetupDungeonCmd>(commandBinder);
}

std::unique_ptr<IBattleInterfaceLogic> TestSkillModeLogic::MakeInterfaceLogic(
    platform::inject::InjectionBinder& binder) {
    // The copy's own loadout: the slots tried, whatever the saved ones are.
    std::vector<int32_t> tried = _mainCharacterData->GetPreset(preset).GetSkillEquippedData().GetListActiveSkillEquipped();
    // The list is taken once, when the bindings are made, and moved into the logic; the swap popup
    // later shows the skills as they stood on entry. The same preset goes along, so skills and
    // preset match.
    return std::make_unique<TestSkillModeBattleInterfaceLogic>(TrialBattleInterfaceLogic::Services::Of(binder), preset,
                                                               std::move(tried),
                                                               TestSkillModeBattleInterfaceLogic::Exits::Of(binder));
}

// Takes the item from the stock of the hero given to the trial. A hero without inventory data is
// accepted, and the call then does nothing.
void CharacterTestModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    if (auto* stock = _mainCharacterData->GetInventoryData()) stock->ConsumeBoostItem(type);
}

// The hero here is the player's own from the inventory, so an item used during a cosmetic trial
// leaves the player's real stock.
void CosmeticTestModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    userdata::MainCharacterData* hero = heroes->GetMainCharacterData();
    core::NotNullReference::Check(hero, "MainCharacterData");
    if (auto* stock = hero->GetInventoryData()) stock->ConsumeBoostItem(type);
}

// Spends from the hero copy that the trial was given; the inventory port is not involved.
void TestSkillModeLogic::ConsumeBoostItem(userdata::BoostItemType type) {
    if (auto* stock = _mainCharacterData->GetInventoryData()) stock->ConsumeBoostItem(type);
}

void CharacterTestModeLogic::SetControllerLayoutId(int32_t layoutId) {
    if (auto* skills = _mainCharacterData->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

// Writes to the player's own hero, so a layout chosen during a cosmetic trial is set on that
// hero's skill data. The other two trials write it to the hero they were given.
void CosmeticTestModeLogic::SetControllerLayoutId(int32_t layoutId) {
    userdata::MainCharacterData* hero = heroes->GetMainCharacterData();
    core::NotNullReference::Check(hero, "MainCharacterData");
    if (auto* skills = hero->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

// Changes the skill data of the tried copy, and does nothing if the copy has none.
void TestSkillModeLogic::SetControllerLayoutId(int32_t layoutId) {
    if (auto* skills = _mainCharacterData->GetCharacterSkillData()) skills->SetControllerLayoutId(layoutId);
}

}  // namespace dungeon
