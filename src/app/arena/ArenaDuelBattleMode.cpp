/*
 * Builds the battle mode of an arena duel out of the application's services. The arena table is
 * turned into plain rules, and the features' recorders, the metric and the exits are wrapped as
 * the services the dungeon's mode calls. The mode also owns the hero's run data and shares it with
 * the dungeon when its bindings are mapped. The order of construction matters, because the base
 * mode is given pointers to parts of the same object.
 */
#include "app/arena/ArenaDuelBattleMode.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/templates/HeroRunData.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/fighters/RequiredTable.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/modes/arena/ArenaHeroRunData.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/ports/ArenaDuelExitsPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/modes/GameModeServices.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/state/GameStaticData.h"

namespace app {

namespace arena_duel_mode {

// Every way out of a duel ends at the arena check. A forfeit sends nothing
// itself: the last-opponent entry the duel's entry wrote stays, and the
// arena check sends it as the lost duel it is.
class GameArenaDuelExits final : public dungeon::ArenaDuelExits {
public:
    explicit GameArenaDuelExits(std::shared_ptr<features::CheckShowArenaPopupSignal> check) : check(std::move(check)) {}
    void ShowArenaCheck() override {
        // The signal is null when the application has none bound; the exit then does nothing.
        if (check) check->Dispatch();
    }
    void Forfeit(const battle::ArenaModeParameter&) override { ShowArenaCheck(); }

private:
    std::shared_ptr<features::CheckShowArenaPopupSignal> check;
};

// Copies the table's constants into a plain record. The rune tier is cast to the enum, so the
// table's values have to line up with battle::ArenaTier.
dungeon::ArenaDuelRules RulesOf(const config::ArenaConfig& table) {
    const config::ArenaConstantConfig& constants = table.GetArenaConstantConfig();
    dungeon::ArenaDuelRules rules;
    rules.battleTime = constants.battleTime;
    rules.staminaRequire = constants.staminaRequire;
    rules.enableRune = constants.enableRune;
    rules.timeToAutoSelectRune = constants.timeToAutoSelectRune;
    rules.tierEnableRune = static_cast<battle::ArenaTier>(constants.GetTierEnableRune());
    rules.skillLevelEnableCooldown = constants.skillLevelEnableCooldown;
    rules.cooldownRatio = static_cast<float>(constants.cooldownRatio);
    return rules;
}

// What the game's duel mode keeps of its own for the services it hands the
// mode; made before it.
struct GameDuelParts {
    explicit GameDuelParts(GameStaticData& playState) : modeState(playState) {}
    GameModePlayState modeState;
    features::GameEquipmentVisualRules equipment;
};

// GameDuelParts stands first among the bases, so it is built before ArenaModeLogic and destroyed
// after it, and the pointers ServicesOf hands over are good for the base mode's whole life. With
// the bases swapped, or the parts made members, the base mode would receive addresses of objects
// not yet built.
class GameArenaDuelMode final : private GameDuelParts, public dungeon::ArenaModeLogic {
public:
    // The bases read `duel` and `table` first; both are moved from only in the member
    // initialisers, which run later. `parameter` is declared before runData because runData is
    // built from it.
    GameArenaDuelMode(std::shared_ptr<battle::ArenaModeParameter> duel, std::shared_ptr<const config::ArenaConfig> table,
                      GameStaticData& playState, std::shared_ptr<dungeon::ArenaDuelExits> exits,
                      std::shared_ptr<services::Metric> metric)
        : GameDuelParts(playState),
          ArenaModeLogic(duel, RulesOf(*table), ServicesOf(*this, std::move(exits), std::move(metric))),
          parameter(std::move(duel)),
          runData(parameter, std::move(table)) {}

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override {
        ArenaModeLogic::MapBindingContext(injectionBinder, commandBinder);
        injectionBinder.Bind<battle::ArenaModeParameter>().ToValue(parameter);
        // The dungeon gets the address of runData, not a copy, so the mode has to stay alive while
        // the entry is in use. The entry is stored as a pointer to the base HeroRunData.
        injectionBinder.Get<dungeon::DungeonService>()->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME,
                                                                                       &runData);
    }

private:
    // Static, and given just the parts, because it runs while the mode is still being constructed:
    // neither ArenaModeLogic nor the members exist yet.
    static dungeon::ArenaModeServices ServicesOf(GameDuelParts& parts, std::shared_ptr<dungeon::ArenaDuelExits> exits,
                                                 std::shared_ptr<services::Metric> metric) {
        dungeon::ArenaModeServices services;
        services.battleCounter = &parts.modeState;
        services.equipmentVisuals = &parts.equipment;
        services.exits = std::move(exits);
        // The duel's data is looked up when a seed arrives, not when the mode is made, so the
        // callback uses what is registered at that moment. With none registered the seed is
        // dropped; the runes below are treated the same way.
        services.recordRandomSeed = [](int32_t seed) {
            if (const auto duel = core::Service::Get<features::DuelArenaStaticData>()) duel->SetRandomSeed(seed);
        };
        services.recordRunes = [](std::shared_ptr<const dungeon::SelectArenaRuneParameter> runes) {
            if (const auto duel = core::Service::Get<features::DuelArenaStaticData>()) duel->SetArenaRune(std::move(runes));
        };
        // The metric is captured by value and lives as long as the callback. Without a metric
        // nothing is sent; without season data the season code goes out as 1.
        services.sendChooseRune = [metric](const std::string& runeTypeName) {
            if (!metric) return;
            const auto season = core::Service::Get<features::ArenaCurrentSeasonDataManager>();
            metric->SendCoreLoopChooseRune(runeTypeName, season ? season->GetSeasonalCode() : 1);
        };
        return services;
    }

    std::shared_ptr<battle::ArenaModeParameter> parameter;
    dungeon::ArenaHeroRunData runData;
};

}  // namespace arena_duel_mode

std::shared_ptr<dungeon::ArenaModeLogic> MakeArenaDuelMode(platform::inject::InjectionBinder& application,
                                                           std::shared_ptr<battle::ArenaModeParameter> parameter) {
    // The binder knows the dungeon's interface, while the mode needs the game's own class behind
    // it. The cast is to a reference, so another implementation bound there throws std::bad_cast
    // instead of going on with a null.
    auto& playState = dynamic_cast<GameStaticData&>(*application.Get<dungeon::GameStaticData>());
    auto configs = playState.GetConfigManager();
    auto table = config::RequiredTable<config::ArenaConfig>(*configs);
    // The signal and the metric are fetched with TryGet because a duel can run without them: the
    // exits and the rune callback test for null before use.
    auto exits = std::make_shared<arena_duel_mode::GameArenaDuelExits>(application.TryGet<features::CheckShowArenaPopupSignal>());
    return std::make_shared<arena_duel_mode::GameArenaDuelMode>(std::move(parameter), std::move(table), playState,
                                                               std::move(exits), application.TryGet<services::Metric>());
}

}  // namespace app
