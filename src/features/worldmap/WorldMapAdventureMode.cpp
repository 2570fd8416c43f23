/*
 * Builds the battle mode for one world-map node and supplies what the adventure mode asks for. The
 * factory at the end takes the play state from the application binder and constructs the mode,
 * whose services point at parts stored in the mode object itself, so they last exactly as long as
 * it does. When the scene is bound, the mode lets its base class bind first and then puts a
 * pointer to its run data on the board. The screens and the win and loss logic are made later,
 * through callbacks that receive the battle's binder.
 */
#include "features/worldmap/WorldMapAdventureMode.h"

#include <utility>

#include "av/localization/Localization.h"
#include "battle/templates/AdventureHeroRunData.h"
#include "config/dungeon/Dungeon.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/death/OnAdventureLoseLogic.h"
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"
#include "dungeon/modes/adventure/AdventureModeLogic.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/win/OnAdventureWinLogic.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/modes/GameModeServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace world_map_adventure_mode {

// The node's battle screens, made when the battle scene binds the mode.
std::unique_ptr<dungeon::IBattleInterfaceLogic> MakeAdventureInterfaceLogic(const config::Dungeon& node,
                                                                           platform::inject::InjectionBinder& battle) {
    // Each service is a raw pointer taken from the smart pointer a lookup returns, so the logic
    // shares no ownership: the binder and the service registry must keep these objects alive while
    // the logic uses them.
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

// What the world map's mode keeps of its own for the services it hands the
// adventure mode; made before it.
struct WorldMapAdventureParts {
    explicit WorldMapAdventureParts(GameStaticData& playState) : adventureState(playState) {}
    GameModePlayState adventureState;
    features::GameEquipmentVisualRules equipment;
};

// The adventure of the world map, which keeps the hero's run data on the
// battle's board for the hero templates from the moment the scene is bound.
class WorldMapAdventureMode final : private WorldMapAdventureParts, public dungeon::AdventureModeLogic {
public:
    // Bases are constructed in the order the class lists them, so the parts are ready before
    // AdventureModeLogic receives their addresses; the two bases must not be swapped. The base is
    // given a copy of hero, and only runData, which comes last, may move from it.
    WorldMapAdventureMode(const config::Dungeon& node, std::shared_ptr<userdata::MainCharacterData> hero,
                          GameStaticData& playState)
        : WorldMapAdventureParts(playState),
          AdventureModeLogic(node, hero, ServicesOf(*this, playState)),
          runData(std::move(hero)) {}

protected:
    void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                  platform::inject::CommandBinder& commandBinder) override {
        AdventureModeLogic::ProtectMapBindingContext(injectionBinder, commandBinder);
        const auto board = injectionBinder.Get<dungeon::DungeonService>();
        // The entry is a pointer to a member, valid only while this mode lives, and is stored
        // under the base type HeroRunData* rather than the adventure's own type.
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
    }

private:
    // Static because it runs while the base's constructor arguments are evaluated, before any
    // AdventureModeLogic exists; it touches only the finished parts.
    static Services ServicesOf(WorldMapAdventureParts& parts, GameStaticData& playState) {
        Services services;
        services.playState = &playState;
        services.adventureState = &parts.adventureState;
        services.equipmentVisuals = &parts.equipment;
        services.makeInterfaceLogic = MakeAdventureInterfaceLogic;
        services.makeWinLogic = [](platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) {
            return std::make_unique<dungeon::OnAdventureWinLogic>(battle, hero);
        };
        services.makeLoseLogic = [](platform::inject::InjectionBinder& battle, userdata::MainCharacterData& hero) {
            return std::make_unique<dungeon::OnAdventureLoseLogic>(battle, hero);
        };
        return services;
    }

    battle::AdventureHeroRunData runData;
};

}  // namespace world_map_adventure_mode

using namespace world_map_adventure_mode;

std::shared_ptr<dungeon::IBattleModeLogic> MakeWorldMapAdventureMode(
    platform::inject::InjectionBinder& application, const config::Dungeon& node,
    std::shared_ptr<userdata::MainCharacterData> hero) {
    // The binder holds the play state under its port type, but the mode needs the concrete class.
    // A reference dynamic_cast throws std::bad_cast for another implementation, so a wrong binding
    // stops here and not in the middle of a battle.
    auto& playState = dynamic_cast<GameStaticData&>(*application.Get<dungeon::GameStaticData>());
    return std::make_shared<WorldMapAdventureMode>(node, std::move(hero), playState);
}

}  // namespace app
