#include "app/run/WorldMapNodeRun.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/arena/ArenaDuelBattleMode.h"
#include "app/arena/ArenaDuelFromScript.h"
#include "app/arena/ArenaDuelReport.h"
#include "app/hub/MainScenePopup.h"
#include "app/run/DecliningPlayer.h"
#include "features/tower/TowerFloorEntry.h"
#include "app/run/WorldMapEntry.h"
#include "battle/DungeonLoseReason.h"
#include "battle/SeededDraws.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ListenerHandle.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/tower/BloodyTowerModeLogic.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DailyChallengeResultsPort.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ArenaSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/death/DungeonLosePopup.h"
#include "dungeon/ui/navigation/BattlePointers.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "dungeon/ui/win/DungeonWinPopup.h"
#include "dungeon/modes/trial/TrialModeLogics.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"
#include "features/devtools/DevBattleSeed.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestLevelDesignModeLogic.h"
#include "features/devtools/scenes/DevSandbox.h"
#endif
#include "features/dailychallenge/EnterDailyChallengeCmd.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/raidboss/ui/RaidWinPopup.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/worldmap/EnterAdventureDungeonCmd.h"
#include "features/worldmap/WorldMapAdventureMode.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/KeptLookUp.h"
#include "platform/ui/UiEventSystem.h"
#include "services/scenes/SceneLoader.h"
#include "ui/dialogs/ShellPopups.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace app {

namespace world_map_node_run {

// What the account holds that a battle can add to.
struct HeroTotals {
    int32_t exp = 0;
    int32_t soul = 0;
    int32_t items = 0;

    // Nothing for no hero.
    static HeroTotals Of(const userdata::MainCharacterData* hero) {
        if (hero == nullptr) return {};
        const userdata::InventoryData* inventory = hero->GetInventoryData();
        return {hero->GetExp(), hero->GetSoul(),
                inventory ? static_cast<int32_t>(inventory->equipmentCollectDatas.Count()) : 0};
    }
};

// One battle of the run as it was watched. Shared with the battle's
// signals, which may outlive the run.
struct BattleRecord {
    enum class Outcome { Playing, Won, Lost };

    RunEntry entry;
    int32_t seed = 0;
    HeroTotals before;
    // What the account held once the battle was left; none before.
    std::optional<HeroTotals> after;
    bool started = false;
    Outcome outcome = Outcome::Playing;
    int32_t stars = 0;
    battle::DungeonLoseReason reason = battle::DungeonLoseReason::MainCharacterDeath;
    // The round a daily challenge ended in.
    int32_t round = 0;
    // The player left the battle before its result.
    bool left = false;
    float seconds = 0.0f;
    int32_t kills = 0;
    int32_t damageTaken = 0;
    int32_t monstersSpawned = 0;
    int frames = 0;
    // An arena duel's fighters at its outcome: health and maximum health.
    std::optional<ArenaDuelHealth> duelHealth;
    // The screen its pause and lose exits lead to, when that is not the hub
    // (or the tower): the hero selection from the hero trial and the AI
    // test, whose win popups lead to the hub. Every way out of a battle a
    // test scene entered (the level-design scene among them) leads back to
    // that scene.
    std::string exitScreen;
};

constexpr std::string_view kHeroSelectionPath = "UI_Camera1/CharacterSelectionPopup";

std::string_view ExitScreenOf(const dungeon::IBattleModeLogic& mode) {
#ifdef GAME_DEVELOPER_TOOLS
    if (dynamic_cast<const features::TestAIBattleModeLogic*>(&mode) != nullptr) return kHeroSelectionPath;
    if (dynamic_cast<const features::TestLevelDesignModeLogic*>(&mode) != nullptr) return "UI_Camera/TestLevelDesign";
#endif
    if (dynamic_cast<const dungeon::CharacterTestModeLogic*>(&mode) != nullptr) return kHeroSelectionPath;
    return {};
}

dungeon::DungeonContext* BattleContextOf(const platform::engine::Scene& scene, platform::engine::SceneObject** root) {
    *root = scene.FindRoot("DungeonContext");
    auto* view = *root ? (*root)->GetComponent<dungeon::DungeonContextView>() : nullptr;
    return view ? view->GetContext() : nullptr;
}

std::string ResultText(const BattleRecord& battle) {
    const bool challenge = battle.entry.mode == RunEntry::Mode::DailyChallenge;
    const bool duel = battle.entry.mode == RunEntry::Mode::ArenaDuel;
    switch (battle.outcome) {
        case BattleRecord::Outcome::Won:
            if (duel) return "won";
            if (battle.entry.mode == RunEntry::Mode::RaidRoom) return "won: the boss fell";
            return challenge ? fmt::format("won in round {0}", battle.round)
                             : fmt::format("won with {0} stars", battle.stars);
        case BattleRecord::Outcome::Lost:
            if (challenge) return fmt::format("ended in round {0}", battle.round);
            return battle.reason == battle::DungeonLoseReason::OutOfTime ? "lost: the time ran out"
                                                                          : "lost: the hero fell";
        case BattleRecord::Outcome::Playing: break;
    }
    if (battle.left) return "left before its end";
    return battle.started ? "not over when the game stopped" : "not started when the game stopped";
}

// What the battle is: "World-map node", "Tower floor", "Daily challenge" or
// "Raid room".
std::string KindName(const BattleRecord& battle) {
    switch (battle.entry.mode) {
        case RunEntry::Mode::TowerFloor: return "Tower floor";
        case RunEntry::Mode::DailyChallenge: return "Daily challenge";
        case RunEntry::Mode::ArenaDuel: return "Arena duel";
        case RunEntry::Mode::RaidRoom: return "Raid room";
        case RunEntry::Mode::Node: break;
    }
    return "World-map node";
}

std::string HeroName(const userdata::MainCharacterData* hero) {
    return hero != nullptr ? fmt::format("{0}_{1}", hero->groupId, hero->subId) : "none";
}

template <class Popup>
bool IsOpen(platform::inject::KeptLookUp<dungeon::PopupBinding<Popup>>& binding,
            const platform::inject::InjectionBinder& popups) {
    const auto* bound = binding.Find(popups);
    const Popup* popup = bound ? bound->Get() : nullptr;
    return popup != nullptr && popup->Owner().ActiveInHierarchy();
}

}  // namespace world_map_node_run

using namespace world_map_node_run;

struct WorldMapNodeRun::Parts {
    Parts(platform::inject::Context& application, platform::engine::Scene& scene,
          std::shared_ptr<config::ConfigManager> configs, CurrentHero currentHero,
          platform::ui::UiEventSystem* interfaceEvents, NodeRunSettings settings)
        : application(application),
          scene(scene),
          configs(std::move(configs)),
          currentHero(std::move(currentHero)),
          settings(settings),
          seeds(settings.seed) {
        if (settings.declines && interfaceEvents) player = std::make_unique<DecliningPlayer>(scene, *interfaceEvents);
    }

    platform::inject::Context& application;
    platform::engine::Scene& scene;
    std::shared_ptr<config::ConfigManager> configs;
    CurrentHero currentHero;
    NodeRunSettings settings;
    // The seeds of the battles after the first.
    platform::engine::Random seeds;
    std::unique_ptr<DecliningPlayer> player;
    std::vector<std::shared_ptr<BattleRecord>> battles;
    // The battle scene's root of the battle watched.
    platform::engine::ObjectHandle watchedRoot;
    bool resultShown = false;
    bool left = false;
    // The hub (or, after a floor, the tower) shows since the battle was left;
    // frames spent waiting for it.
    bool arrived = false;
    int framesAway = 0;
    // Frames the battle stayed after the declining player tapped its exit.
    int framesSinceExit = 0;
    // Frames the battle stayed after its result while no script played.
    int framesAfterResult = 0;
    std::string error;
    // What the watch looks up every frame, kept while the bindings stand.
    platform::inject::KeptLookUp<SceneLoader> loader;
    platform::inject::KeptLookUp<dungeon::DungeonService> board;
    platform::inject::KeptLookUp<dungeon::PopupBinding<dungeon::DungeonWinPopup>> winPopup;
    platform::inject::KeptLookUp<dungeon::PopupBinding<features::RaidWinPopup>> raidWinPopup;
    platform::inject::KeptLookUp<dungeon::PopupBinding<dungeon::DungeonLosePopup>> losePopup;
    core::KeptEntry<dungeon::DungeonDataManager*> runRecord{dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER};
    // What the summary tells after the battles (the arrival at the hub).
    std::vector<std::string> notes;
    // The application's load signal, heard once the run enters a battle.
    std::shared_ptr<dungeon::LoadDungeonSignal> loads;
    core::ListenerHandle loadsHeard;
    // The accepted node entries, heard once the run enters a battle.
    std::shared_ptr<features::EnterDungeonSignal> entries;
    core::ListenerHandle entriesHeard;
    // The node whose entry was accepted last.
    int32_t enteringNode = 0;
    int32_t seedsDrawn = 0;

    BattleRecord* Current() const { return battles.empty() ? nullptr : battles.back().get(); }

    const std::vector<std::string>& LoaderErrors() {
        static const std::vector<std::string> none;
        const SceneLoader* found = loader.Find(application.Injection());
        return found ? found->Errors() : none;
    }

    // A new battle to watch, entered with the seed.
    void Watch(RunEntry entry, int32_t seed) {
        auto record = std::make_shared<BattleRecord>();
        record->entry = std::move(entry);
        record->seed = seed;
        record->before = HeroTotals::Of(currentHero());
#ifdef GAME_DEVELOPER_TOOLS
        if (const auto& testScene = features::DevSandbox::SceneToComeBackTo())
            record->exitScreen = "UI_Camera/" + *testScene;
#endif
        battles.push_back(std::move(record));
        resultShown = false;
        left = false;
        arrived = false;
        framesAway = 0;
        framesSinceExit = 0;
        framesAfterResult = 0;
        core::DLog::Log(fmt::format("Entering {0} for hero {1} with seed {2}", battles.back()->entry.Name(),
                                    HeroName(currentHero()), seed));
    }

    // Asks the world map to check and enter the node; its entry spends the
    // tickets and stamina and loads the battle. A node the check refuses (too
    // little stamina, a full inventory) loads nothing and is answered as the
    // refusal; an entry that cannot load is kept as the error. Answers the
    // refusal; empty otherwise.
    std::string Load(int32_t nodeId) {
        try {
            HearLoads();
            const std::size_t before = battles.size();
            application.Injection().Get<features::CheckEnterNodeSignal>()->Dispatch(nodeId);
            if (battles.size() > before) return {};
            std::string refusal =
                fmt::format("Node {0} was refused: the hero lacks its stamina or inventory space", nodeId);
            core::DLog::LogError(refusal);
            return refusal;
        } catch (const std::exception& failure) {
            error = fmt::format("The battle of node {0} could not be loaded: {1}", nodeId, failure.what());
            core::DLog::LogError(error);
        }
        return {};
    }

    // The duel a run reports: the script's opponent file, or the opponent
    // the arena's search found, at the duel's own tier, division and rank.
    RunEntry::Duel DuelOf(const battle::ArenaModeParameter& duel) const {
        if (settings.duel) return *settings.duel;
        RunEntry::Duel entry;
        entry.opponent = duel.OpponentId;
        entry.tier = static_cast<int32_t>(duel.ArenaTier);
        entry.division = duel.ArenaDivision;
        entry.rank = duel.rank;
        return entry;
    }

    // The settings' seed for the first battle, the run's own after it.
    dungeon::BattleSeed NextSeed() {
        const bool first = seedsDrawn++ == 0;
        return dungeon::BattleSeed(first ? settings.seed : static_cast<int32_t>(seeds.NextUInt() & 0x7FFFFFFFu));
    }

    // Every battle the application loads from now on is watched, with the
    // run's seeds: a tower floor by its number, any other by the node whose
    // entry was accepted last (the run's own, or one a node's popup entered).
    void HearLoads() {
        if (loads) return;
        platform::inject::InjectionBinder& binder = application.Injection();
        // Each entry's command holds its own copy of the services: the count
        // of seeds handed out is the run's.
        binder.Get<features::EnterAdventureDungeonCmd::Services>()->battleSeed = [this] { return NextSeed(); };
        binder.Get<dungeon::EnterBloodyTowerCmd::Services>()->battleSeed = [this] { return NextSeed(); };
        // A daily challenge draws its rounds from the run's seed too, so it
        // repeats from the seed like every other battle of the run.
        if (const auto challenge = binder.TryGet<features::CheckEnterDailyChallengeOfflineCmd::Services>())
            challenge->battleRandom = std::make_shared<battle::SeededDraws>(settings.seed);
        if (const auto challenge = binder.TryGet<features::EnterDailyChallengeCmd::Services>())
            challenge->battleSeed = [this] { return NextSeed(); };
        if (const auto raid = binder.TryGet<features::RaidEntryServices>()) raid->battleSeed = [this] { return NextSeed(); };
        if (const auto duel = binder.TryGet<features::ArenaDuelServices>()) duel->battleSeed = [this] { return NextSeed(); };
        // The developer test battles, when the developer scene started the run.
        if (!binder.HasBinding<features::DevBattleSeed>())
            binder.Bind<features::DevBattleSeed>().ToValue(std::make_shared<features::DevBattleSeed>());
        binder.Get<features::DevBattleSeed>()->next = [this] { return NextSeed(); };
        entries = binder.Get<features::EnterDungeonSignal>();
        entriesHeard = entries->AddListener([this](int32_t nodeId) { enteringNode = nodeId; });
        loads = binder.Get<dungeon::LoadDungeonSignal>();
        loadsHeard = loads->AddListener(
            [this](const std::shared_ptr<dungeon::IBattleModeLogic>& mode, dungeon::BattleSeed battleSeed) {
                const int32_t seed = battleSeed.value_or(0);
                if (const auto* tower = dynamic_cast<const dungeon::BloodyTowerModeLogic*>(mode.get()))
                    Watch({RunEntry::Mode::TowerFloor, tower->Floor().floor, {}}, seed);
                else if (const auto* challenge = dynamic_cast<const dungeon::DailyChallengeModeLogic*>(mode.get()))
                    Watch({RunEntry::Mode::DailyChallenge, challenge->Dungeon().id, challenge->GetRoundIds()}, seed);
                else if (const auto* duel = dynamic_cast<const dungeon::ArenaModeLogic*>(mode.get()))
                    Watch({RunEntry::Mode::ArenaDuel, 0, {}, DuelOf(duel->Parameter())}, seed);
                else if (const auto* raid = dynamic_cast<const dungeon::RaidBossModeLogic*>(mode.get()))
                    Watch({RunEntry::Mode::RaidRoom, raid->Room().id, {}}, seed);
                else if (mode) {
                    Watch({RunEntry::Mode::Node, enteringNode, {}}, seed);
                    if (const std::string_view exit = ExitScreenOf(*mode); !exit.empty()) battles.back()->exitScreen = exit;
                }
            });
    }

    // Asks the tower to check and enter the floor; its entry pays the stamina
    // and loads the battle. A floor the check refuses (too little stamina, a
    // full inventory) loads nothing and is kept as the error. The floors the
    // tower's win popup enters later are watched too.
    void LoadFloor(int32_t floor) {
        try {
            HearLoads();
            const std::size_t before = battles.size();
            application.Injection().Get<dungeon::CheckEnterBloodyTowerFloorSignal>()->Dispatch(floor);
            if (battles.size() == before) {
                error = fmt::format("Tower floor {0} was refused: the hero lacks its stamina or inventory space",
                                    floor);
                core::DLog::LogError(error);
            }
        } catch (const std::exception& failure) {
            error = fmt::format("The battle of tower floor {0} could not be loaded: {1}", floor, failure.what());
            core::DLog::LogError(error);
        }
    }

    // Loads the duel of the current hero against the settings' opponent;
    // an opponent that cannot be fought loads nothing and is kept as the
    // error.
    void LoadDuel(const RunEntry::Duel& duel) {
        try {
            HearLoads();
            userdata::MainCharacterData* hero = currentHero();
            if (hero == nullptr) throw std::runtime_error("The account has no hero to duel with");
            auto parameter = DuelAgainstFile(application.Injection(), *hero, duel);
            if (!parameter.Ok()) {
                error = parameter.ErrorMessage();
                core::DLog::LogError(error);
                return;
            }
            auto mode = MakeArenaDuelMode(application.Injection(), std::move(parameter).Value());
            application.Injection().Get<dungeon::LoadDungeonSignal>()->Dispatch(mode, NextSeed());
        } catch (const std::exception& failure) {
            error = fmt::format("The arena duel could not be loaded: {0}", failure.what());
            core::DLog::LogError(error);
        }
    }

    ~Parts() {
        if (loads) loads->RemoveListener(loadsHeard);
        if (entries) entries->RemoveListener(entriesHeard);
    }

    // The battle scene's signals, heard once per battle.
    void Listen(dungeon::DungeonContext& context, const std::shared_ptr<BattleRecord>& record) {
        platform::inject::InjectionBinder& binder = context.Injection();
        const bool autoPlay = settings.autoPlay;
        binder.Get<dungeon::OnDungeonStartSignal>()->AddOnce([record, autoPlay, &binder] {
            record->started = true;
            std::string name = record->entry.Name();
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            core::DLog::Log(fmt::format("{0} started; battle pointers: {1}", name, dungeon::InstalledBattlePointers(binder)));
            if (autoPlay) binder.Get<dungeon::SetEnableAISignal>()->Dispatch(true);
        });
        binder.Get<battle::FinishSpawnMonsterSignal>()->AddListener([record](core::Entity*) { ++record->monstersSpawned; });
        binder.Get<dungeon::ShowDungeonWinEffectSignal>()->AddListener(
            [record](std::shared_ptr<dungeon::DungeonWinParameter> parameter, const auto&) {
                record->outcome = BattleRecord::Outcome::Won;
                record->stars = parameter ? parameter->star : 0;
            });
        binder.Get<dungeon::ShowDungeonLosePopupSignal>()->AddListener(
            [record](dungeon::ShowDungeonLosePopupParameters parameters) {
                record->outcome = BattleRecord::Outcome::Lost;
                record->reason = parameters.Reason;
            });
        if (record->entry.mode == RunEntry::Mode::DailyChallenge) ListenToTheChallengeEnd(binder, record);
        if (record->entry.mode == RunEntry::Mode::ArenaDuel) ListenToTheDuelEnd(binder, record);
        if (record->entry.mode == RunEntry::Mode::RaidRoom)
            binder.Get<dungeon::ShowRaidWinSignal>()->AddListener(
                [record](std::shared_ptr<dungeon::DungeonWinParameter>, const auto&) { record->outcome = BattleRecord::Outcome::Won; });
    }

    // A duel ends in the arena's own win or loss, with both fighters'
    // health as they stand.
    static void ListenToTheDuelEnd(platform::inject::InjectionBinder& binder, const std::shared_ptr<BattleRecord>& record) {
        binder.Get<dungeon::LoseBattleSignal>()->AddListener(
            [record](battle::DungeonLoseReason reason) { record->reason = reason; });
        const auto board = binder.Get<dungeon::DungeonService>();
        const std::weak_ptr<dungeon::DungeonService> weakBoard = board;
        const auto ended = [record, weakBoard](BattleRecord::Outcome outcome) {
            record->outcome = outcome;
            if (const auto still = weakBoard.lock()) record->duelHealth = ArenaDuelHealthOf(*still);
        };
        binder.Get<dungeon::OnWinArenaSignal>()->AddListener([ended](const dungeon::ArenaMode&) { ended(BattleRecord::Outcome::Won); });
        binder.Get<dungeon::OnLoseArenaSignal>()->AddListener([ended](const dungeon::ArenaMode&) { ended(BattleRecord::Outcome::Lost); });
        binder.Get<dungeon::OnWinArenaInReplayModeSignal>()->AddListener(
            [ended](const dungeon::ArenaMode&) { ended(BattleRecord::Outcome::Won); });
        binder.Get<dungeon::OnLoseArenaInReplayModeSignal>()->AddListener(
            [ended](const dungeon::ArenaMode&) { ended(BattleRecord::Outcome::Lost); });
    }

    // A daily challenge ends in its own result, won or lost in a round.
    static void ListenToTheChallengeEnd(platform::inject::InjectionBinder& binder,
                                        const std::shared_ptr<BattleRecord>& record) {
        const auto results =
            std::dynamic_pointer_cast<features::DailyChallengeRunResults>(binder.TryGet<dungeon::DailyChallengeResults>());
        if (!results) return;
        binder.Get<dungeon::ShowChallengeWinSignal>()->AddListener(
            [record, results](std::shared_ptr<dungeon::DungeonWinParameter> parameter, const auto&, const auto&) {
                const auto end = results->EndParametersOf(parameter.get());
                if (end == nullptr) return;
                record->outcome = end->isWin ? BattleRecord::Outcome::Won : BattleRecord::Outcome::Lost;
                record->round = end->roundOrder;
            });
    }

    // The run's record of the battle: time, kills, damage taken.
    void ReadRecord(const dungeon::DungeonService& board, BattleRecord& record) const {
        auto* run = runRecord.Get(board);
        if (run == nullptr) return;
        record.seconds = run->dungeonPlayTime.time;
        record.kills = run->GetDungeonMonsterKilledManager().GetListMonsterKilled();
        record.damageTaken = run->GetDamageTaken();
    }

    // Once the battle is left, the player arrives at the main scene's hub,
    // or, from a tower floor, at the tower over it, or, from a raid room, at
    // the raid over it, or at the screen the battle's pause and lose exits
    // lead to; a run that never gets there says so.
    void WatchArrival(const BattleRecord& record) {
        if (arrived || framesAway > kLeaveFrameLimit) return;
        const auto shown = [](const auto* popup) { return popup != nullptr && popup->Owner().ActiveInHierarchy(); };
        const platform::inject::InjectionBinder& shell = application.Injection();
        const bool fromFloor = record.entry.mode == RunEntry::Mode::TowerFloor;
        const bool fromRaid = record.entry.mode == RunEntry::Mode::RaidRoom;
        const char* arrival = nullptr;
        // A scene's own screen, not a popup of the shell.
        const auto* exit = record.exitScreen.empty() ? nullptr : platform::ui::FindByPath(scene, record.exitScreen);
        if (exit != nullptr && exit->ActiveInHierarchy()) {
            arrival = "The player is at the screen the battle leads to";
        } else if (fromFloor && shown(ui::ShellPopup<features::BloodyTowerPopup>(shell))) {
            arrival = "The player is back at the tower";
        } else if (fromRaid && shown(ui::ShellPopup<features::RaidPreparationPopup>(shell))) {
            arrival = "The player is back at the raid";
        } else if (shown(ui::ShellPopup<ui::MainScenePopup>(shell))) {
            arrival = "The player is back at the main scene's hub";
        }
        if (arrival != nullptr) {
            arrived = true;
            notes.push_back(arrival);
            core::DLog::Log(notes.back());
        } else if (++framesAway > kLeaveFrameLimit) {
            const std::string awaited = !record.exitScreen.empty()
                                            ? fmt::format("The main scene's hub or {0}", record.exitScreen)
                                        : fromFloor ? "The main scene's hub or tower"
                                        : fromRaid  ? "The main scene's hub or raid"
                                                    : "The main scene's hub";
            notes.push_back(fmt::format("{0} had not opened {1} frames after the battle was left", awaited, kLeaveFrameLimit));
            core::DLog::LogError(notes.back());
        }
    }

    void WatchBattle() {
        BattleRecord* record = Current();
        if (record == nullptr || !error.empty()) return;
        if (left) {
            if (player) player->AfterTheBattle(application.Injection());
            WatchArrival(*record);
            return;
        }
        ++record->frames;
        if (!LoaderErrors().empty()) {
            error = fmt::format("The battle of {0} was left: {1}", record->entry.Name(), LoaderErrors().back());
            return;
        }
        platform::engine::SceneObject* root = nullptr;
        dungeon::DungeonContext* context = BattleContextOf(scene, &root);
        if (context == nullptr) {
            // Gone once it had started: the player left it (after its result,
            // or from its pause popup).
            if (record->started) {
                left = true;
                record->after = HeroTotals::Of(currentHero());
                record->left = record->outcome == BattleRecord::Outcome::Playing;
            }
            CheckLimits(*record);
            return;
        }
        if (root != watchedRoot.Get()) {
            watchedRoot = root->Handle();
            Listen(*context, battles.back());
        }
        dungeon::DungeonService* battleBoard = board.Find(context->Injection());
        if (battleBoard) ReadRecord(*battleBoard, *record);
        platform::inject::InjectionBinder* popups = battleBoard ? battleBoard->GetInjectionBinder() : nullptr;
        const bool scriptPlays = settings.scriptPlays && settings.scriptPlays();
        if (popups != nullptr) {
            // The raid's win popup is one of the menus' popups.
            resultShown = IsOpen(winPopup, *popups) || IsOpen(raidWinPopup, application.Injection()) ||
                          IsOpen(losePopup, *popups);
            if (player && !scriptPlays) player->AfterFrame(*popups, application.Injection());
        }
        if (record->outcome != BattleRecord::Outcome::Playing && !scriptPlays) ++framesAfterResult;
        CheckLimits(*record);
    }

    void CheckLimits(const BattleRecord& record) {
        if (!record.started && record.frames >= kSetUpFrameLimit) {
            error = fmt::format("The battle of {0} had not started after {1} frames", record.entry.Name(), kSetUpFrameLimit);
        } else if (settings.declines && record.outcome == BattleRecord::Outcome::Playing &&
                   record.frames >= kBattleFrameLimit) {
            error = fmt::format("The battle of {0} had no result after {1} frames", record.entry.Name(), kBattleFrameLimit);
        } else if (settings.declines && framesAfterResult >= kBattleFrameLimit) {
            // A result the player cannot answer (a popup it does not know)
            // would hold the run for good.
            error = fmt::format("The battle of {0} showed its result for {1} frames with no script playing, and nobody left it",
                                record.entry.Name(), kBattleFrameLimit);
        } else if (player && !player->Error().empty()) {
            error = player->Error();
        } else if (player && player->HasLeft() && ++framesSinceExit >= kLeaveFrameLimit) {
            error = fmt::format("The battle of {0} was still there {1} frames after the player's exit",
                                record.entry.Name(), kLeaveFrameLimit);
        }
        if (!error.empty()) core::DLog::LogError(error);
    }
};

WorldMapNodeRun::WorldMapNodeRun(platform::inject::Context& application, platform::engine::Scene& scene,
                                 std::shared_ptr<config::ConfigManager> configs, CurrentHero currentHero,
                                 platform::ui::UiEventSystem* interfaceEvents, NodeRunSettings settings)
    : parts(std::make_unique<Parts>(application, scene, std::move(configs), std::move(currentHero), interfaceEvents,
                                    settings)) {}

WorldMapNodeRun::~WorldMapNodeRun() = default;

std::string WorldMapNodeRun::Start() {
    userdata::MainCharacterData* hero = parts->currentHero();
    if (hero == nullptr) throw std::runtime_error("The account has no hero to enter the battle with");
    if (parts->settings.duel) {
        parts->LoadDuel(*parts->settings.duel);
        return parts->error;
    }
    if (parts->settings.floor) {
        const int32_t floor = *parts->settings.floor;
        PrepareHeroForTheTower(*hero, *parts->configs);
        const FloorEntry entry = CheckFloorEntry(*hero, *parts->configs, floor);
        if (!entry.Allowed()) {
            parts->error = entry.refusal;
            core::DLog::LogError(entry.refusal);
            return entry.refusal;
        }
        parts->LoadFloor(floor);
        return parts->error;
    }
    const NodeEntry entry = CheckNodeEntry(*hero, *parts->configs, parts->settings.node, true);
    if (!entry.Allowed()) {
        parts->error = entry.refusal;
        core::DLog::LogError(entry.refusal);
        return entry.refusal;
    }
    if (std::string refusal = parts->Load(entry.node->id); !refusal.empty()) parts->error = std::move(refusal);
    return parts->error;
}

void WorldMapNodeRun::WatchEntries() {
    try {
        parts->HearLoads();
    } catch (const std::exception& failure) {
        parts->error = fmt::format("The battles entered from the screens cannot be watched: {0}", failure.what());
        core::DLog::LogError(parts->error);
    }
}

void WorldMapNodeRun::AfterFrame() { parts->WatchBattle(); }

bool WorldMapNodeRun::Settled() const {
    const bool doneWaiting = parts->arrived || parts->framesAway > kLeaveFrameLimit;
    // A duel's result screens come with the arena's road: its outcome ends it.
    const BattleRecord* current = parts->Current();
    const bool duelOver = current != nullptr && current->entry.mode == RunEntry::Mode::ArenaDuel &&
                          current->outcome != BattleRecord::Outcome::Playing;
    return parts->battles.empty() || (parts->left && doneWaiting) || duelOver || !parts->error.empty();
}

const std::string& WorldMapNodeRun::Error() const { return parts->error; }

std::optional<RunEntry> WorldMapNodeRun::FirstEntry() const {
    if (parts->battles.empty()) return std::nullopt;
    return parts->battles.front()->entry;
}

std::optional<float> WorldMapNodeRun::BattleSeconds() const {
    const BattleRecord* record = parts->Current();
    if (record == nullptr || !record->started) return std::nullopt;
    return record->seconds;
}

bool WorldMapNodeRun::ResultShown() const { return parts->resultShown; }

int32_t WorldMapNodeRun::MonstersSpawned() const {
    const BattleRecord* record = parts->Current();
    return record ? record->monstersSpawned : 0;
}

std::string WorldMapNodeRun::Summary() const {
    std::string summary;
    const userdata::MainCharacterData* hero = parts->currentHero();
    const HeroTotals now = HeroTotals::Of(hero);
    for (std::size_t i = 0; i < parts->battles.size(); ++i) {
        const BattleRecord& battle = *parts->battles[i];
        // Counted when the battle was left: a cloud copy loaded later may
        // have replaced the account since.
        const HeroTotals after = battle.after                        ? *battle.after
                                 : i + 1 < parts->battles.size() ? parts->battles[i + 1]->before
                                                                  : now;
        if (battle.entry.mode == RunEntry::Mode::ArenaDuel) {
            summary += DuelSummary(battle.entry, battle.seed, HeroName(hero), ResultText(battle), battle.seconds,
                                   battle.duelHealth);
            continue;
        }
        summary += fmt::format("{0}: {1}\nSeed: {2}\nHero: {3}\n", KindName(battle), battle.entry.id, battle.seed,
                               HeroName(hero));
        summary += fmt::format("Result: {0}\n", ResultText(battle));
        summary += fmt::format("Battle time: {0:.1f} s\nKills: {1}\nDamage taken: {2}\n", battle.seconds, battle.kills,
                               battle.damageTaken);
        summary += fmt::format("Gained: {0} experience, {1} souls, {2} items\n", after.exp - battle.before.exp,
                               after.soul - battle.before.soul, after.items - battle.before.items);
    }
    for (const std::string& note : parts->notes) summary += note + "\n";
    if (!parts->error.empty()) summary += parts->error + "\n";
    return summary;
}

}  // namespace app
