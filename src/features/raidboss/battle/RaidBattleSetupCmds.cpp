/*
 * Supplies the raid's own steps for the battle set-up sequence and ties the raid's signals to
 * their commands. The steps meet on the battle's board: the system step puts the damage records
 * there, the hero and companion spawns add a record for each fighter, and the damage panel reads
 * them. The system step therefore has to run before any spawn. Companions are handled as an
 * asynchronous chain of preload, effect pool update and spawn signal, which holds the sequence
 * until the list is used up.
 */
#include "features/raidboss/battle/RaidBattleSetupCmds.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/effects/EffectPool.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/SystemManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "dungeon/modes/SetupPassThrough.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/ports/DailyChallengePoolCountsPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/RaidBattleSteps.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/raid/RaidBattleLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "features/raidboss/ui/RaidWinPopup.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "features/raidboss/battle/RaidBattleContributeView.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/battle/RaidBossTestPanels.h"
#endif
#include "platform/Error.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/PreloadPool.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

using dungeon::Required;

// Throws when the entry is missing, so a spawn that runs before InitRaidBattleSystemCmd fails
// instead of leaving its fighter out of the damage list.
dungeon::RaidBattleData& RaidRecordsOf(const core::BlackBoard& board) {
    return Required(board.GetEntry<dungeon::RaidBattleData*>(battle::DungeonBlackBoardName::RAID_BATTLE_DATA), "RaidBattleData");
}

// One of the room's spawn points, drawn from the battle's generator.
platform::engine::Vector3 RaidSpawnPoint(const core::BlackBoard& board, dungeon::BattleField& battleField) {
    return dungeon::RaidBossEnvironmentAssetsPath::SpawnPosition(board, battleField.random.GeneratorInCurrentState());
}

// Shared by the hero's and the companions' spawns. The record is filed under the entity's id
// because the damage listener reports hits by id.
void RecordRaidMember(const core::BlackBoard& board, const core::Entity& entity, int32_t level,
                      const userdata::MainCharacterData& hero, bool isMain) {
    RaidRecordsOf(board).CreatRecord(entity.Id(), level, hero.GetDisplayName(), isMain);
}

// Holds no state, so the single instance bound by BindRaidBattle can serve one battle after
// another.
class GameRaidBattleSteps final : public dungeon::RaidBattleSteps {
public:
    void AppendBattleSystemStep(Sequence& sequence) override { sequence.To<InitRaidBattleSystemCmd>(); }
    void AppendBossInterfaceStep(Sequence& sequence) override { sequence.To<InitRaidBossInterfaceCmd>(); }
    void AppendMainCharacterStep(Sequence& sequence) override { sequence.To<SpawnRaidMainCharacterCmd>(); }
    void AppendCompanionsStep(Sequence& sequence) override { sequence.To<InitRaidCompanionsCmd>(); }
    // The sequence gets one step here in either build: without the developer tools a pass-through
    // takes the place of the test interface.
    void AppendTestBossHpStep(Sequence& sequence) override {
#ifdef GAME_DEVELOPER_TOOLS
        sequence.To<InitTestBossHpInterfaceCmd>();
#else
        sequence.To<dungeon::SetupPassThrough<dungeon::kInitTestBossHpInterfaceCmd>>();
#endif
    }
    void MapSceneBindings(platform::inject::InjectionBinder&, platform::inject::CommandBinder& commands) override {
        // InitRaidCompanionsCmd dispatches this signal once for each companion whose preload
        // succeeded; this binding turns it into an actual spawn.
        commands.Bind<dungeon::SpawnRaidCompanionSignal>().To<SpawnRaidCompanionCmd>();
        commands.Bind<dungeon::ShowRaidWinSignal>().To<ShowRaidWinCmd>();
        commands.Bind<dungeon::ShowRaidWinPopupSignal>().To<ShowRaidWinPopupCmd>();
    }
};

}  // namespace

// The pet rule is read once, at construction. Any missing link on the way to the table (static
// data, config manager, raid table) leaves it false instead of failing the set-up.
InitRaidBattleSystemCmd::InitRaidBattleSystemCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader),
      board(dungeon::BattleSceneServices::Of(binder).board),
      disablePetAfterCharacterDie([&binder] {
          const auto playState = binder.TryGet<dungeon::GameStaticData>();
          const auto configs = playState ? playState->GetConfigManager() : nullptr;
          const auto table = configs ? configs->GetConfig<config::RaidBossConfig>() : nullptr;
          return table && table->GetConfigConstants().disablePetAfterCharacterDie;
      }()) {}

void InitRaidBattleSystemCmd::Run() {
    dungeon::DungeonService& scene = Required(board, "DungeonService");
    core::EntityWorld& world =
        Required(scene.GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD), "EntityWorld");
    auto& damage = Required(world.SystemManager().GetSystem<battle::DamageCalculationSystem>(), "DamageCalculationSystem");
    // The listeners capture these shared pointers by value, while the board receives plain
    // pointers that own nothing. Capturing a raw pointer or a reference instead would let both
    // objects die when Run returns and leave the board's entries dangling.
    const auto records = std::make_shared<dungeon::RaidBattleData>(&world);
    const auto logic = std::make_shared<dungeon::RaidBattleLogic>(world, disablePetAfterCharacterDie);
    damage.ListenOnDealDamage([records](int32_t id, float dealt) { records->OnEntityDealDamage(id, dealt); });
    damage.ListenToEntityDeath([logic](core::Entity& entity) { logic->OnEntityDie(entity); });
    scene.SetEntry<dungeon::RaidBattleData*>(battle::DungeonBlackBoardName::RAID_BATTLE_DATA, records.get());
    scene.SetEntry<dungeon::RaidBattleLogic*>(battle::DungeonBlackBoardName::RAID_BATTLE_LOGIC, logic.get());
}

InitRaidBossInterfaceCmd::InitRaidBossInterfaceCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader), services(dungeon::BattleInterfaceServices::Of(binder)) {}

void InitRaidBossInterfaceCmd::Run() {
    platform::engine::SceneObject& parent = dungeon::InitDungeonInterfaceCmd::GetInstance(services).Owner();
    core::ResourcesLoader& resources = Required(services.resources, "ResourcesLoader");
    auto made = platform::engine::InstantiateTemplate(resources.Assets(), parent.OwnerScene(), RaidBattleContributeView::kTemplatePath,
                                                      &parent);
    // A panel that can't be made stops this step with an exception, unlike the panel's own lines,
    // whose failures are only logged.
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    platform::engine::SceneObject& panel = *made.Value();
    auto* view = panel.GetComponent<RaidBattleContributeView>();
    if (view == nullptr) throw platform::Error(fmt::format("'{0}' has no RaidBattleContributeView", RaidBattleContributeView::kTemplatePath));
    panel.SetLayer(parent.Layer(), true);
    // Position and scale are set after parenting, so they are relative to the interface and
    // replace whatever the template carried.
    panel.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    panel.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Has to happen before the view's first Update: that call makes the lines from resources, and
    // the view keeps the result of its single board lookup even when it is null.
    view->services = {&resources, services.board};
}

SpawnRaidMainCharacterCmd::SpawnRaidMainCharacterCmd(const platform::inject::InjectionBinder& binder)
    : SpawnMainCharacterCmd(binder), battleField(dungeon::BattleSceneServices::Of(binder).battleField) {}

// The battle field is checked here and not in the constructor, so building the command without one
// is allowed and the spawn itself throws.
platform::engine::Vector3 SpawnRaidMainCharacterCmd::PositionSpawn() {
    return RaidSpawnPoint(*SpawnServices().dungeonBlackBoard, Required(battleField, "BattleField"));
}

core::Entity* SpawnRaidMainCharacterCmd::BuildHero(const battle::MainCharacterTemplateArgs& args) {
    return SpawnServices().templates->CreateRaidMainCharacter(args);
}

// The base class finishes the entity before it is recorded. The final true marks this record as
// the main fighter's; companions pass false.
void SpawnRaidMainCharacterCmd::CreateEntityFinish(core::Entity& entity) {
    SpawnMainCharacterCmd::CreateEntityFinish(entity);
    RecordRaidMember(*SpawnServices().dungeonBlackBoard, entity, Level(), Required(MainCharacterData().get(), "MainCharacterData"), true);
}

InitRaidCompanionsCmd::InitRaidCompanionsCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader) {
    const auto scene = dungeon::BattleSceneServices::Of(binder);
    auto* runData = scene.board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
    const auto staticData = binder.TryGet<dungeon::GameStaticData>();
    // These values are matched to the struct's members by position, so their order must follow its
    // declaration. The hero differs per companion and is filled in by Next on a copy.
    preload = dungeon::PreloadSkillPrefab::Services{
        nullptr,
        scene.board->GetEntry<platform::inject::InjectionBinder*>(dungeon::DungeonService::INJECTION_BINDER),
        binder.TryGet<core::ResourcesLoader>().get(),
        scene.battleModeLogic,
        staticData ? staticData->GetConfigManager() : nullptr,
        scene.battleField->dungeonConfig.get(),
        scene.board,
        scene.board->GetEntry<core::RoutineRunner*>(dungeon::DungeonService::Keys::ROUTINE_RUNNER),
        runData,
        binder.TryGet<dungeon::HeroProgress>().get(),
        binder.TryGet<dungeon::CosmeticWeaponPrefabLoadingOperation>().get(),
        binder.TryGet<dungeon::DailyChallengePoolCounts>().get()};
    // In another mode the list just stays empty here. Run repeats the cast and throws, so a wrong
    // mode is not mistaken for a team without companions.
    if (const auto* mode = dynamic_cast<const dungeon::RaidBossModeLogic*>(scene.battleModeLogic))
        companions = mode->TeamData().Companions;
    spawn = binder.TryGet<dungeon::SpawnRaidCompanionSignal>();
}

void InitRaidCompanionsCmd::Run() {
    Required(dynamic_cast<const dungeon::RaidBossModeLogic*>(preload.battleModeLogic), "RaidBossModeLogic");
    Required(spawn.get(), "SpawnRaidCompanionSignal");
    // Keeps the command, and with it the sequence, waiting while preloads finish in later
    // callbacks. Next makes the matching Release once the list is used up, which for an empty team
    // is at once.
    Retain();
    Next();
}

// Handles one companion per call and is called again after each spawn request. With three
// companions of which the second has no hero, the index goes to 1 and the first is preloaded, then
// to 2 where the second is logged and skipped, then to 3 for the third; the call after that finds
// 3 >= 3 and releases the command.
void InitRaidCompanionsCmd::Next() {
    if (next >= companions.size()) {
        Release();
        return;
    }
    // Copied, since the preload callback captures it and can run after this call has returned.
    const dungeon::RaidTeamData::Companion companion = companions[next++];
    if (!companion.mainCharacterData) {
        core::DLog::LogError(fmt::format("The raid's companion {0} has no hero: it is left out", companion.companionIndex));
        Next();
        return;
    }
    dungeon::PreloadSkillPrefab::Services services = preload;
    services.mainCharacterData = companion.mainCharacterData;
    // The command owns the preloader, so a strong pointer in its callback could form a cycle that
    // keeps both alive. With a weak one, a callback that comes after the command is gone does
    // nothing.
    const std::weak_ptr<CommandBase> weakSelf = weak_from_this();
    preloader = dungeon::PreloadSkillPrefab::Start(services, [weakSelf, companion](const std::vector<std::string>& missingPaths) {
        const auto self = std::static_pointer_cast<InitRaidCompanionsCmd>(weakSelf.lock());
        if (!self) return;
        if (!missingPaths.empty()) {
            const std::string missing = fmt::format("{0}", fmt::join(missingPaths, ", "));
            core::DLog::LogError(fmt::format("Skill preload missing: {0}", missing));
            // The chain ends here: Next isn't called, so the remaining companions are neither
            // preloaded nor spawned.
            self->LeaveWithError(fmt::format("missing skill assets {0}", missing));
            return;
        }
        self->OnPreloaded(companion);
    });
}

void InitRaidCompanionsCmd::OnPreloaded(const dungeon::RaidTeamData::Companion& companion) {
    dungeon::DungeonService& board = Required(preload.board, "DungeonService");
    auto* pool = board.GetEntry<skills::PreloadPool*>(dungeon::DungeonService::Keys::SKILL_ASSET_POOL);
    auto* effects = board.GetEntry<battle::EffectPool*>(dungeon::DungeonService::Keys::VFX_POOL);
    // Without either pool the merge is skipped and the companion is still spawned.
    if (pool != nullptr && effects != nullptr) {
        // Begins with the prefabs the effect pool already has, so the list handed to UpdateList
        // covers the hero's and earlier companions' effects as well as the newly loaded ones.
        std::vector<battle::PrefabItem> items = effects->EffectPrefabs();
        for (const auto& item : pool->ReadyItems()) {
            const auto& prefab = item->Template();
            if (prefab && battle::EffectPool::IsPoolItem(*prefab)) items.push_back(battle::PrefabItem{item->AssetPath(), prefab});
        }
        effects->UpdateList(items);
        // Every instance that Warmup hands out goes straight back, so none stays taken before the
        // fight uses it.
        for (const auto& warmed : effects->Warmup().instances) effects->Return(*warmed.instance);
    }
    // Dispatched after the pool update, so the companion's effects are in the list before it is
    // spawned, and before Next, which keeps the spawn requests in team order.
    spawn->Dispatch(std::make_shared<const dungeon::SpawnRaidCompanionParameter>(companion.mainCharacterData, companion.companionIndex));
    Next();
}

// Throws on a missing board, which lets the later methods use it as a plain reference. Board and
// battle field are borrowed and must outlive this object; the hero is shared.
SpawnRaidCompanionCmd::Spawn::Spawn(AbsSpawnCharacterCmd::Services services, dungeon::BattleField& battleField,
                                    std::shared_ptr<userdata::MainCharacterData> companion)
    : AbsSpawnCharacterCmd(services), board(Required(services.board, "DungeonService")), battleField(battleField),
      companion(std::move(companion)) {}

platform::engine::Vector3 SpawnRaidCompanionCmd::Spawn::PositionSpawn() {
    return RaidSpawnPoint(board, battleField);
}

core::Entity* SpawnRaidCompanionCmd::Spawn::CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) {
    return Required(battleField.entityTemplate.get(), "EntityTemplateManager").CreateRaidCompanion(args);
}

// The hero can be dereferenced without a check because Execute refuses a parameter that has none.
void SpawnRaidCompanionCmd::Spawn::CreateEntityFinish(core::Entity& entity) {
    RecordRaidMember(board, entity, Level(), *companion, false);
}

SpawnRaidCompanionCmd::SpawnRaidCompanionCmd(const platform::inject::InjectionBinder& binder)
    : services(dungeon::AbsSpawnCharacterCmd::ServicesOf(binder)), battleField(dungeon::BattleSceneServices::Of(binder).battleField) {}

void SpawnRaidCompanionCmd::Execute(std::shared_ptr<const dungeon::SpawnRaidCompanionParameter> parameter) {
    const auto& given = Required(parameter.get(), "SpawnRaidCompanionParameter");
    Required(given.mainCharacterData.get(), "MainCharacterData");
    // A new Spawn for each signal keeps one companion's hero and spawn state apart from the next
    // one's.
    std::make_shared<Spawn>(services, Required(battleField, "BattleField"), given.mainCharacterData)->Execute();
}

// An existing binding wins, so a second call changes nothing and steps bound earlier by other code
// are kept.
void BindRaidBattle(platform::inject::InjectionBinder& application) {
    if (application.HasBinding<dungeon::RaidBattleSteps>()) return;
    application.Bind<dungeon::RaidBattleSteps>().ToValue(std::make_shared<GameRaidBattleSteps>());
}

}  // namespace features
