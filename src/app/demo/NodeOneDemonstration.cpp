/*
 * Starts one fixed world-map node with a fixed seed, watches the battle scene come up and reports
 * the result as text. Start builds the adventure mode and dispatches the load signal; AfterFrame,
 * called once a frame, then finds the battle context, subscribes to its signals and copies its
 * figures into Parts. Settled tells when to stop waiting, and Summary turns the gathered state
 * into lines. The mode itself is the dungeon's adventure logic, given the application's play state
 * and factories for the battle's screens and its win and lose logic.
 */
#include "app/demo/NodeOneDemonstration.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "app/demo/AdventureHeroRunData.h"
#include "app/demo/SignatureMoveUnlocks.h"
#include "app/standins/StandInGameStaticData.h"
#include "app/standins/StandInSceneLoader.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "av/localization/Localization.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/death/OnAdventureLoseLogic.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/modes/adventure/AdventureModeLogic.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/PreloadSkillPrefab.h"
#include "dungeon/setup/PreloadSkillPrefabMonsters.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/navigation/BattlePointers.h"
#include "dungeon/win/OnAdventureWinLogic.h"
#include "platform/inject/CommandBinder.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace node_one_demonstration {

// The frames the demonstration waits for the run to start: a minute of game
// time, far more than the set-up takes.
constexpr int kDemonstrationFrameLimit = 3000;

// Null while the scene has no such root, the root has no view or the view has no context. The
// caller can therefore ask every frame until the battle appears.
dungeon::DungeonContext* BattleContextOf(const platform::engine::Scene& scene) {
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    return view ? view->GetContext() : nullptr;
}

// The node's battle screens, made when the battle scene binds the mode.
std::unique_ptr<dungeon::IBattleInterfaceLogic> MakeAdventureInterfaceLogic(const config::Dungeon& node,
                                                                           platform::inject::InjectionBinder& battle) {
    // The services are raw pointers taken from shared ones that are released at once. The bindings
    // and the service locator must keep the objects alive for as long as the logic uses them.
    dungeon::AdventureBattleInterfaceLogic::Services services;
    services.localization = core::Service::Get<av::Localization>().get();
    services.board = battle.Get<dungeon::DungeonService>().get();
    services.playState = battle.Get<dungeon::GameStaticData>().get();
    services.showWorldmapPopup = battle.Get<dungeon::ShowWorldmapPopupSignal>().get();
    services.showNodeInfoPopup = battle.Get<dungeon::ShowNodeInfoPopupSignal>().get();
    services.resources = battle.Get<core::ResourcesLoader>().get();
    services.scene = battle.Get<platform::engine::Scene>().get();
    return std::make_unique<dungeon::AdventureBattleInterfaceLogic>(node, services);
}

// The adventure's marks kept in the game's play state.
class DemonstrationPlayState final : public dungeon::AdventurePlayState {
public:
    explicit DemonstrationPlayState(StandInGameStaticData& playState) : playState(playState) {}
    // The count lives in this object and starts at zero with each mode, while the dungeon's id
    // below is written through to the application's play state.
    int32_t BattleCount() override { return battleCount; }
    void SetBattleCount(int32_t count) override { battleCount = count; }
    void SetCurrentAdventureDungeon(int32_t dungeonId) override { playState.SetCurrentAdventureDungeonEnter(dungeonId); }

private:
    StandInGameStaticData& playState;
    int32_t battleCount = 0;
};

// The game has no equipment yet: every slot is empty and no pet is
// equipped.
class NoEquipmentRules final : public dungeon::EquipmentVisualRules {
public:
    // Empty bodies: the output arguments stay exactly as the caller prepared them.
    void GetEquipmentVisualInfo(const userdata::MainCharacterData&, config::EquipmentType, bool,
                                dungeon::CharacterVisualInfo&) override {}
    void GetEquippedPet(const userdata::MainCharacterData&, dungeon::PetCollectVisualData&) override {}
};

// What the world map's mode keeps of its own for the services it hands the
// adventure mode; made before it.
struct WorldMapAdventureParts {
    explicit WorldMapAdventureParts(StandInGameStaticData& playState) : adventureState(playState) {}
    DemonstrationPlayState adventureState;
    NoEquipmentRules equipment;
};

// The adventure of the world map, which keeps the hero's run data on the
// battle's board for the hero templates from the moment the scene is bound.
class WorldMapAdventureMode final : private WorldMapAdventureParts, public dungeon::AdventureModeLogic {
public:
    // Bases are built in the order the class declares them, so the parts exist before ServicesOf
    // hands their addresses to AdventureModeLogic. The hero is copied to that base and moved into
    // runData afterwards, since members are initialised after bases.
    WorldMapAdventureMode(const config::Dungeon& node, std::shared_ptr<userdata::MainCharacterData> hero,
                          StandInGameStaticData& playState)
        : WorldMapAdventureParts(playState),
          AdventureModeLogic(node, hero, ServicesOf(*this, playState)),
          runData(std::move(hero)) {}

protected:
    void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                  platform::inject::CommandBinder& commandBinder) override {
        AdventureModeLogic::ProtectMapBindingContext(injectionBinder, commandBinder);
        const auto board = injectionBinder.Get<dungeon::DungeonService>();
        // The type argument stores the entry as a pointer to the base type HeroRunData. It points
        // into this mode, so the mode must outlive the board's use of it.
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
    }

private:
    // Static because it runs before the AdventureModeLogic base is built; it may touch only the
    // parts, which are complete by then. The pointers stay valid because the parts belong to the
    // same object as the mode.
    static Services ServicesOf(WorldMapAdventureParts& parts, StandInGameStaticData& playState) {
        Services services;
        services.playState = &playState;
        services.adventureState = &parts.adventureState;
        services.equipmentVisuals = &parts.equipment;
        services.makeInterfaceLogic = MakeAdventureInterfaceLogic;
        // The factories capture nothing: the battle's binder and the hero arrive as arguments when
        // the logic is made.
        services.makeWinLogic = [](platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) {
            return std::make_unique<dungeon::OnAdventureWinLogic>(battle, hero);
        };
        services.makeLoseLogic = [](platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) {
            return std::make_unique<dungeon::OnAdventureLoseLogic>(battle, hero);
        };
        return services;
    }

    AdventureHeroRunData runData;
};

// Group 1 with sub-id 2 reads "1_2".
std::string HeroName(const userdata::MainCharacterData& hero) {
    return fmt::format("{0}_{1}", hero.groupId, hero.subId);
}

}  // namespace node_one_demonstration

using namespace node_one_demonstration;

std::shared_ptr<dungeon::IBattleModeLogic> MakeWorldMapAdventureMode(
    platform::inject::InjectionBinder& application, const config::Dungeon& node,
    std::shared_ptr<userdata::MainCharacterData> hero) {
    // The cast throws std::bad_cast when another kind of play state is bound; in Start that
    // becomes the demonstration's error. Only a reference is kept, so the binding must hold the
    // play state for the mode's lifetime.
    auto& playState = dynamic_cast<StandInGameStaticData&>(*application.Get<dungeon::GameStaticData>());
    return std::make_shared<WorldMapAdventureMode>(node, std::move(hero), playState);
}

// The demonstration's whole state, which Start and AfterFrame write and Settled and Summary read.
// The application context, the scene and the hero are held by reference and must outlive it.
struct NodeOneDemonstration::Parts {
    Parts(platform::inject::Context& application, platform::engine::Scene& scene,
          std::shared_ptr<config::ConfigManager> configs, userdata::MainCharacterData& hero)
        : application(application), scene(scene), configs(std::move(configs)), hero(hero) {}

    platform::inject::Context& application;
    platform::engine::Scene& scene;
    std::shared_ptr<config::ConfigManager> configs;
    userdata::MainCharacterData& hero;
    std::shared_ptr<dungeon::IBattleModeLogic> mode;
    // Set by the battle scene's signals, which may outlive the parts.
    std::shared_ptr<bool> runStarted = std::make_shared<bool>(false);
    // What points the player at the battle's targets, read as the run starts.
    std::shared_ptr<std::string> pointers = std::make_shared<std::string>();
    // Shared with the spawn listener for the same reason as the flag above.
    std::shared_ptr<int32_t> monstersSpawned = std::make_shared<int32_t>(0);
    // Set once the battle's signals are subscribed to; AfterFrame runs every frame and would
    // otherwise add a listener each time.
    bool listening = false;
    // Empty while nothing has failed. The first error stays, because it settles the demonstration
    // and AfterFrame then does nothing.
    std::string error;
    int frames = 0;
    int32_t stageOrder = 0;
    std::size_t monsterKinds = 0;
    int32_t monsterCopies = 0;

    // Another kind of scene loader makes the pointer cast give null and counts as having no
    // errors. The empty list is static because the method returns a reference, which must outlast
    // the call.
    const std::vector<std::string>& LoaderErrors() const {
        static const std::vector<std::string> none;
        auto* loader = dynamic_cast<StandInSceneLoader*>(application.Injection().Get<dungeon::SceneLoader>().get());
        return loader ? loader->Errors() : none;
    }

    // Takes a fresh snapshot at each call; a missing prefab list leaves the earlier monster
    // figures as they were.
    void ReadBattle(dungeon::DungeonContext& context) {
        platform::inject::InjectionBinder& binder = context.Injection();
        if (const auto prefabs = binder.TryGet<dungeon::LoadedMonsterPrefabs>(
                dungeon::PreloadSkillPrefab::kLoadedMonsterPrefabsName)) {
            monsterKinds = prefabs->Entries().size();
            // Cleared first because the sum is built anew each frame. Two entries with 3 and 2
            // copies give 2 kinds and 5 copies.
            monsterCopies = 0;
            for (const auto& entry : prefabs->Entries()) monsterCopies += entry.second;
        }
        const auto board = binder.TryGet<dungeon::DungeonService>();
        auto* dungeon = board ? board->GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR) : nullptr;
        // Stage 0 stands for no board, no dungeon or a dungeon not yet started.
        stageOrder = dungeon && dungeon->IsStarted() ? dungeon->CurrentStageOrder() : 0;
    }
};

NodeOneDemonstration::NodeOneDemonstration(platform::inject::Context& application, platform::engine::Scene& scene,
                                           std::shared_ptr<config::ConfigManager> configs,
                                           userdata::MainCharacterData& hero)
    : parts(std::make_unique<Parts>(application, scene, std::move(configs), hero)) {}

// Defined here, where Parts is a complete type, as destroying a unique_ptr to it requires.
NodeOneDemonstration::~NodeOneDemonstration() = default;

// A standard exception on the way is logged and kept as the error, which settles the
// demonstration, so the caller learns of it from Settled and Summary. The hero is wrapped in a
// shared_ptr without an owner, so releasing the last copy deletes nothing.
void NodeOneDemonstration::Start() {
    core::DLog::Log(fmt::format("Demonstration: node {0} for hero {1} with seed {2}", kNode, HeroName(parts->hero),
                                kSeed));
    try {
        // Missing configs, a missing table and a missing row all end in the same exception. Past
        // that check the configs are known to be set, which the hero table's look-up below relies
        // on.
        const auto table = parts->configs ? parts->configs->GetConfig<config::DungeonConfig>() : nullptr;
        const config::Dungeon* node = table ? table->GetDungeonInfo(kNode) : nullptr;
        if (!node) throw std::runtime_error(fmt::format("The dungeon table has no node {0}", kNode));
        platform::inject::InjectionBinder& application = parts->application.Injection();
        // An existing binding is kept, so a second Start in the same application does not bind
        // again.
        if (!application.HasBinding<battle::BasicMoveUnlocks>()) {
            application.Bind<battle::BasicMoveUnlocks>().ToValue(
                std::make_shared<SignatureMoveUnlocks>(parts->configs->GetConfig<config::HeroConfig>()));
        }
        // The account owns the hero and outlives the battle.
        const std::shared_ptr<userdata::MainCharacterData> hero(std::shared_ptr<void>(), &parts->hero);
        // The table row stays with the mode as long as the table does.
        parts->mode = MakeWorldMapAdventureMode(application, *node, hero);
        // This only asks for the load; whether the run starts is seen later, in AfterFrame.
        parts->application.Injection().Get<dungeon::LoadDungeonSignal>()->Dispatch(parts->mode, kSeed);
    } catch (const std::exception& error) {
        parts->error = error.what();
        core::DLog::LogError(fmt::format("The demonstration could not load node {0}: {1}", kNode, error.what()));
    }
}

void NodeOneDemonstration::AfterFrame() {
    if (Settled()) return;
    ++parts->frames;
    // Read before the context is looked for, so a load that fails without ever making a battle
    // scene is noticed too. An error already noted is not replaced.
    if (parts->error.empty() && !parts->LoaderErrors().empty()) parts->error = parts->LoaderErrors().front();
    dungeon::DungeonContext* context = BattleContextOf(parts->scene);
    // The frame has been counted already, so a scene that never appears still ends the wait at the
    // frame limit.
    if (!context) return;
    if (!parts->listening) {
        parts->listening = true;
        // The closure shares the flag and the text instead of pointing at Parts, so it may fire
        // after the demonstration is gone. The binder is captured by reference and must still
        // exist when the signal fires.
        context->Injection().Get<dungeon::OnDungeonStartSignal>()->AddOnce(
            [started = parts->runStarted, pointers = parts->pointers, &binder = context->Injection()] {
                *started = true;
                *pointers = dungeon::InstalledBattlePointers(binder);
            });
        // This listener stays, unlike the one above, so the count can go on growing after the
        // demonstration has settled.
        context->Injection().Get<battle::FinishSpawnMonsterSignal>()->AddListener(
            [spawned = parts->monstersSpawned](core::Entity*) { ++*spawned; });
    }
    parts->ReadBattle(*context);
}

// Three ways to end: the run started, an error was noted, or the 3000 frames ran out. The 3000th
// frame is still read; the next call returns at once.
bool NodeOneDemonstration::Settled() const {
    return *parts->runStarted || !parts->error.empty() || parts->frames >= kDemonstrationFrameLimit;
}

// The opening lines are given in every case, with zeros for monsters when no battle was read. An
// error is reported ahead of the start flag, so a run that started but also noted an error counts
// as left.
std::string NodeOneDemonstration::Summary() const {
    std::string summary = fmt::format("Demonstration seed: {0}\nWorld-map node: {1}\nHero: {2}\n", kSeed, kNode,
                                      HeroName(parts->hero));
    summary += fmt::format("Monsters pooled: {0} kinds, {1} copies\n", parts->monsterKinds, parts->monsterCopies);
    summary += fmt::format("Monsters spawned: {0}\n", *parts->monstersSpawned);
    if (!parts->error.empty()) return summary + fmt::format("The battle was left: {0}\n", parts->error);
    if (!*parts->runStarted)
        return summary + fmt::format("The run had not started after {0} frames\n", parts->frames);
    summary += fmt::format("Node {0} set up; stage {1} started\n", kNode, parts->stageOrder);
    return summary + fmt::format("Battle pointers: {0}\n", parts->pointers->empty() ? "none" : *parts->pointers);
}

}  // namespace app
