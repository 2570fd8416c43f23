/*
 * Builds the raid mode object that a battle runs: the factory at the end takes the play state and
 * the hero's progress from the application's binder and constructs the mode with them.
 * Construction first works out the hero's stats, which size the boss, then fills a table of
 * services whose pointers lead back into the mode itself. The table's three callbacks build the
 * battle screens, the win logic and the loss logic later, from the mode and the battle's binder
 * handed to them. When the battle maps its bindings, the mode also puts its hero run data on the
 * board.
 */
#include "app/raid/RaidBattleMode.h"

#include <utility>

#include "av/localization/Localization.h"
#include "battle/templates/AdventureHeroRunData.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/death/OnRaidBossLoseLogic.h"
#include "dungeon/mode/interface/RaidBossBattleInterfaceLogic.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/win/OnRaidBossWinLogic.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/equipment/UserDataUtils.h"
#include "features/modes/GameModeServices.h"
#include "features/raidboss/battle/RaidMonsterStatsLogic.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace raid_battle_mode {

// What the game's raid mode keeps of its own for the services it hands the
// mode; made before it.
struct GameRaidParts {
    explicit GameRaidParts(GameStaticData& playState) : modeState(playState) {}
    GameModePlayState modeState;
    features::GameEquipmentVisualRules equipment;
};

// The hero's total stats with its equipment at its level; empty stats
// (logged) when the hero makes no fighter.
std::unique_ptr<config::EntityAbilities> HeroAbilities(userdata::MainCharacterData& hero, dungeon::HeroProgress* progress) {
    // Missing progress and a hero without fighter stats both fall through to the log below, so the
    // caller gets an object in either case, never null.
    if (progress != nullptr) {
        if (const auto fighter = UserDataUtils::GenerateHeroDataWithEquipment(hero, progress->Level(hero), *progress)) {
            if (auto stats = fighter->GetTotalStats()) return stats;
        }
    }
    core::DLog::LogError("The raid's hero makes no fighter: the boss is sized to empty stats");
    return std::make_unique<config::EntityAbilities>();
}

// The order of the bases matters: the parts are constructed first, so their addresses are valid
// when the services for the raid logic's constructor are put together. Swapping the two would hand
// out pointers to members not yet constructed.
class GameRaidBossMode final : private GameRaidParts, public dungeon::RaidBossModeLogic {
public:
    // The team's hero is dereferenced here without a check, so it must be set. The progress
    // pointer is read during construction and not kept.
    GameRaidBossMode(const config::RaidBossConfig::Room& room, const dungeon::RaidTeamData& team, GameStaticData& playState,
                     dungeon::HeroProgress* progress)
        : GameRaidParts(playState),
          RaidBossModeLogic(room, team,
                            std::make_shared<features::RaidMonsterStatsLogic>(HeroAbilities(*team.MainCharacterData, progress)),
                            ServicesOf(*this, playState)),
          runData(team.MainCharacterData, config::BattleMode::RaidBoss) {}

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override {
        RaidBossModeLogic::MapBindingContext(injectionBinder, commandBinder);
        const auto board = injectionBinder.Get<dungeon::DungeonService>();
        // The board gets a plain pointer to this mode's own member, so the mode has to live as
        // long as anything reads that entry.
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
    }

private:
    // Static because it runs while the object is still being constructed: it may touch the
    // finished parts and the play state, but no other member.
    static dungeon::ModeServices ServicesOf(GameRaidParts& parts, GameStaticData& playState) {
        dungeon::ModeServices services;
        services.playState = &playState;
        // One object plays both roles, so the counter and the mode state share the same data.
        services.battleCounter = &parts.modeState;
        services.modeState = &parts.modeState;
        services.equipmentVisuals = &parts.equipment;
        // Captures nothing and works on its arguments alone. The cast to a reference throws if the
        // mode handed in is not a raid mode; the same holds for the win and loss callbacks.
        services.makeInterfaceLogic = [](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            dungeon::RaidBossBattleInterfaceLogic::Services screens;
            screens.localization = core::Service::Get<av::Localization>().get();
            screens.board = battle.Get<dungeon::DungeonService>().get();
            screens.raidResults = battle.TryGet<dungeon::RaidBattleResults>();
            screens.showRaidPreparationPopup = battle.TryGet<dungeon::ShowRaidPreparationPopupSignal>();
            screens.showTooltip = battle.TryGet<dungeon::ShowTooltipPopupSignal>();
            screens.resources = battle.Get<core::ResourcesLoader>().get();
            screens.scene = battle.Get<platform::engine::Scene>().get();
            return std::make_unique<dungeon::RaidBossBattleInterfaceLogic>(
                dynamic_cast<dungeon::RaidBossModeLogic&>(mode).Room(), screens);
        };
        services.makeWinLogic = [](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            return std::make_unique<dungeon::OnRaidBossWinLogic>(dynamic_cast<dungeon::RaidBossModeLogic&>(mode).Room(), battle);
        };
        services.makeLoseLogic = [](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            return std::make_unique<dungeon::OnRaidBossLoseLogic>(dynamic_cast<dungeon::RaidBossModeLogic&>(mode).Room(), battle);
        };
        return services;
    }

    // Constructed after both bases, so its address is first given out in the binding step and not
    // through the services.
    battle::AdventureHeroRunData runData;
};

}  // namespace raid_battle_mode

std::shared_ptr<dungeon::RaidBossModeLogic> MakeRaidBossMode(platform::inject::InjectionBinder& application,
                                                             const config::RaidBossConfig::Room& room,
                                                             std::shared_ptr<const dungeon::RaidTeamData> team) {
    // The binder holds the play state under the dungeon's port, while the mode needs the
    // application's own class; another implementation behind the port makes this cast throw.
    auto& playState = dynamic_cast<GameStaticData&>(*application.Get<dungeon::GameStaticData>());
    const auto progress = application.TryGet<dungeon::HeroProgress>();
    return std::make_shared<raid_battle_mode::GameRaidBossMode>(room, *team, playState, progress.get());
}

}  // namespace app
