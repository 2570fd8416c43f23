/*
 * Builds the battle mode of a challenge run on top of dungeon::DailyChallengeModeLogic. The
 * derived class supplies the services the base works with: the play state, the counters, the
 * equipment looks and the factories for the interface, win and loss logics. Those factories get
 * the mode and the battle's binder only when they are called. When the battle's bindings are
 * mapped, the class also puts the hero's run data on the battle's board. The mode owns the parts
 * its services point to, while the play state comes from outside and has to outlive it.
 */
#include "features/dailychallenge/DailyChallengeRunMode.h"

#include <utility>

#include "av/localization/Localization.h"
#include "battle/templates/AdventureHeroRunData.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/death/DailyChallengeEndLogics.h"
#include "dungeon/mode/interface/DailyChallengeBattleInterfaceLogic.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/modes/GameModeServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace daily_challenge_run_mode {

// No live event runs where the game bound no event windows (a battle set up
// without the shell).
class NoLiveEvents final : public dungeon::LiveEventAvailability {
public:
    bool IsWarEventAvailable() override { return false; }
    bool IsDemonInvasionAvailable() override { return false; }
};

// What the game's challenge mode keeps of its own for the services it hands
// the mode; made before it.
struct GameChallengeParts {
    explicit GameChallengeParts(GameStaticData& playState) : modeState(playState) {}
    GameModePlayState modeState;
    features::GameEquipmentVisualRules equipment;
    NoLiveEvents noLiveEvents;
};

// The order of the bases matters. C++ builds bases in the order they are declared, so
// GameChallengeParts is complete before the mode logic's constructor receives services that point
// into it. Held as ordinary members, the parts would not exist yet at that point. Destruction runs
// the other way round, so the parts also outlast the base that uses them.
class GameDailyChallengeMode final : private GameChallengeParts, public dungeon::DailyChallengeModeLogic {
public:
    // Passing *this this early works because ServicesOf sees only the GameChallengeParts base,
    // which is already built. The run data comes last and describes the same hero that the base
    // receives.
    GameDailyChallengeMode(const features::EnterDailyChallengeParameters& parameters, GameStaticData& playState)
        : GameChallengeParts(playState),
          DailyChallengeModeLogic(parameters.dungeon, parameters.mainCharacterData, parameters.roundIds,
                                  ServicesOf(*this, playState)),
          runData(parameters.mainCharacterData, config::BattleMode::DailyChallenge) {}

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override {
        // The base maps its bindings first, so they are in place when the board is looked up in
        // the same binder.
        DailyChallengeModeLogic::MapBindingContext(injectionBinder, commandBinder);
        const auto board = injectionBinder.Get<dungeon::DungeonService>();
        // The template argument stores the entry as a pointer to the base type, HeroRunData,
        // although the object is an AdventureHeroRunData; readers have to ask for that same type.
        // The board gets only an address, which is valid as long as this mode lives.
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
    }

private:
    // Static, since it runs before the object is complete: it can reach only the parts and the
    // play state passed to it.
    static dungeon::ModeServices ServicesOf(GameChallengeParts& parts, GameStaticData& playState) {
        dungeon::ModeServices services;
        services.playState = &playState;
        // One object fills both roles, so the battle counter and the mode state cannot drift
        // apart.
        services.battleCounter = &parts.modeState;
        services.modeState = &parts.modeState;
        services.equipmentVisuals = &parts.equipment;
        dungeon::LiveEventAvailability* noLiveEvents = &parts.noLiveEvents;
        // The lambda captures just the pointer to the fallback, which belongs to the mode, so it
        // must not be called after the mode is gone. The rest is looked up when the battle asks
        // for its interface, as the battle's binder is known only then.
        services.makeInterfaceLogic = [noLiveEvents](dungeon::IBattleModeLogic& mode,
                                                     platform::inject::InjectionBinder& battle) {
            dungeon::DailyChallengeBattleInterfaceLogic::Services screens;
            screens.localization = core::Service::Get<av::Localization>().get();
            screens.board = battle.Get<dungeon::DungeonService>().get();
            // A binding of the battle wins; without one TryGet gives an empty pointer and the
            // fallback answers that no event is available.
            const auto liveEvents = battle.TryGet<dungeon::LiveEventAvailability>();
            screens.liveEvents = liveEvents ? liveEvents.get() : noLiveEvents;
            screens.showDailyChallengePopup = battle.Get<dungeon::ShowDailyChallengePopupSignal>().get();
            screens.showMainDemonPopup = battle.Get<dungeon::ShowMainDemonPopupSignal>().get();
            screens.resources = battle.Get<core::ResourcesLoader>().get();
            screens.scene = battle.Get<platform::engine::Scene>().get();
            // A reference cast, so a mode of another type throws std::bad_cast here instead of
            // carrying on with a null pointer. The win and loss factories below rely on the same
            // cast.
            const auto& dungeon = dynamic_cast<dungeon::DailyChallengeModeLogic&>(mode).Dungeon();
            return std::make_unique<dungeon::DailyChallengeBattleInterfaceLogic>(dungeon, screens);
        };
        // Captures nothing: the dungeon comes from the mode passed in, and the logic finds its
        // other needs through the battle's binder.
        services.makeWinLogic = [](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            return std::make_unique<dungeon::OnDailyChallengeWinLogic>(
                dynamic_cast<dungeon::DailyChallengeModeLogic&>(mode).Dungeon(), battle);
        };
        services.makeLoseLogic = [](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            return std::make_unique<dungeon::OnDailyChallengeLoseLogic>(
                dynamic_cast<dungeon::DailyChallengeModeLogic&>(mode).Dungeon(), battle);
        };
        return services;
    }

    battle::AdventureHeroRunData runData;
};

}  // namespace daily_challenge_run_mode

std::shared_ptr<dungeon::IBattleModeLogic> MakeDailyChallengeMode(
    platform::inject::InjectionBinder& application, const features::EnterDailyChallengeParameters& parameters) {
    // The binder holds the play state under its port type, while the mode needs the game's own
    // class, hence the cast; another implementation behind the port throws std::bad_cast. The
    // shared pointer from Get ends with this statement, so the reference relies on the binder
    // keeping the instance.
    auto& playState = dynamic_cast<GameStaticData&>(*application.Get<dungeon::GameStaticData>());
    return std::make_shared<daily_challenge_run_mode::GameDailyChallengeMode>(parameters, playState);
}

}  // namespace app
