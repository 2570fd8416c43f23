/*
 * Supplies the tower's entry command with what it needs from the game, above all a factory for the
 * battle mode of a floor. BindTowerApplication fills the command's services once; their callbacks
 * run later, when a floor is entered. The factory then builds a GameTowerMode, whose own services
 * make the battle screens and the win or loss logic from the battle's binder. Most links are raw
 * pointers, so the application's bindings must outlive the command and the battles it starts.
 */
#include "features/tower/TowerApplication.h"

#include <memory>
#include <utility>
#include <vector>

#include "av/localization/Localization.h"
#include "battle/templates/AdventureHeroRunData.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "core/Service.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/death/OnBloodyTowerLoseLogic.h"
#include "dungeon/mode/interface/BloodyTowerModeBattleInterfaceLogic.h"
#include "dungeon/modes/tower/BloodyTowerModeLogic.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/ModePlayState.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/win/OnBloodyTowerWinLogic.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/modes/GameModeServices.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

using battle::AdventureHeroRunData;
using app::GameModePlayState;
using app::GameStaticData;

// What the game's tower mode keeps of its own for the services it hands
// the mode; made before it.
struct GameTowerParts {
    // The play state is only borrowed by modeState and must outlive the mode.
    explicit GameTowerParts(GameStaticData& playState) : modeState(playState) {}
    GameModePlayState modeState;
    features::GameEquipmentVisualRules equipment;
};

// The tower floor as the game plays it, which keeps the hero's run data on
// the battle's board for the hero templates from the moment the scene is
// bound.
class GameTowerMode final : private GameTowerParts, public dungeon::BloodyTowerModeLogic {
public:
    // Bases are built in the order they are declared, so GameTowerParts is complete when
    // ServicesOf takes the addresses of its members for the second base. Swapping the two bases
    // would hand out pointers to members not yet constructed. The same order keeps the parts alive
    // until BloodyTowerModeLogic is destroyed. The hero is moved only into runData, which is
    // initialized last, after both bases have used it.
    GameTowerMode(std::shared_ptr<const config::BloodyTowerFloorInfo> floor,
                  std::shared_ptr<userdata::MainCharacterData> hero, GameStaticData& playState)
        : GameTowerParts(playState),
          BloodyTowerModeLogic(floor, [hero] { return hero; }, ServicesOf(*this, playState, floor, hero)),
          runData(std::move(hero), config::BattleMode::BloodyTower) {}

protected:
    void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                  platform::inject::CommandBinder& commandBinder) override {
        // The base binds first, so whatever it sets up is in place when the board is fetched.
        BloodyTowerModeLogic::ProtectMapBindingContext(injectionBinder, commandBinder);
        const auto board = injectionBinder.Get<dungeon::DungeonService>();
        // The explicit type stores the entry as a pointer to the base HeroRunData, not to the
        // adventure type of the member. The board does not own it: the entry is valid only while
        // this mode lives.
        board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
    }

private:
    // Static because it runs while the object is still being built: it can reach the finished
    // parts it is given, but not the mode or runData.
    static dungeon::ModeServices ServicesOf(GameTowerParts& parts, GameStaticData& playState,
                                            std::shared_ptr<const config::BloodyTowerFloorInfo> floor,
                                            std::shared_ptr<userdata::MainCharacterData> hero) {
        dungeon::ModeServices services;
        services.playState = &playState;
        // One object serves as both the battle counter and the mode state, so both views see the
        // same data.
        services.battleCounter = &parts.modeState;
        services.modeState = &parts.modeState;
        services.equipmentVisuals = &parts.equipment;
        // Runs when the battle asks for its screens, not here, since the battle's binder exists
        // only then. The closures hold the floor by shared pointer, which keeps the references
        // made from *floor valid as long as the services are kept.
        services.makeInterfaceLogic = [floor](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            dungeon::BloodyTowerModeBattleInterfaceLogic::Services screens;
            screens.localization = core::Service::Get<av::Localization>().get();
            screens.board = battle.Get<dungeon::DungeonService>().get();
            screens.playState = battle.Get<dungeon::GameStaticData>().get();
            screens.showBloodyTowerPopup = battle.Get<dungeon::ShowBloodyTowerPopupSignal>().get();
            screens.resources = battle.Get<core::ResourcesLoader>().get();
            screens.scene = battle.Get<platform::engine::Scene>().get();
            return std::make_unique<dungeon::BloodyTowerModeBattleInterfaceLogic>(*floor, mode, screens);
        };
        // The hero is captured as well, because the win logic works on its record. Metric and
        // AchievementLogic are dereferenced at once, so both must be bound in the battle before
        // this is called.
        services.makeWinLogic = [floor, hero](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder& battle) {
            return std::make_unique<dungeon::OnBloodyTowerWinLogic>(*floor, *battle.Get<dungeon::Metric>(),
                                                                    *battle.Get<dungeon::AchievementLogic>(), *hero,
                                                                    battle);
        };
        services.makeLoseLogic = [floor](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder& battle) {
            return std::make_unique<dungeon::OnBloodyTowerLoseLogic>(*floor, battle);
        };
        return services;
    }

    // Declared in the mode so that it lasts as long as the board entry pointing at it is needed.
    AdventureHeroRunData runData;
};

}  // namespace

void BindTowerApplication(platform::inject::InjectionBinder& application,
                          std::function<userdata::MainCharacterData*()> currentHero) {
    // The port must be bound to the game's own GameStaticData: a reference cast throws
    // std::bad_cast for any other implementation, so a wrong binding stops here rather than in a
    // battle.
    auto& playState = dynamic_cast<GameStaticData&>(*application.Get<dungeon::GameStaticData>());
    // Bound only if absent, so that parts already listening to the signal keep the same instance.
    if (!application.HasBinding<dungeon::UpdateFirstAnniversaryQuestProgressSignal>())
        application.Bind<dungeon::UpdateFirstAnniversaryQuestProgressSignal>().ToSingleton();
    dungeon::EnterBloodyTowerCmd::Services services;
    services.playState = &playState;
    services.currentHero = currentHero;
    services.equippedAncients = [](userdata::MainCharacterData& hero) { return config::AncientUtils::GetListAncientSkillEquipped(hero); };
    // The save controller is looked up at each request; without one the request does nothing.
    services.requestSave = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    services.makeMode = [&playState, currentHero](std::shared_ptr<const config::BloodyTowerFloorInfo> floor) {
        // Asked for when a floor is entered, so the mode gets the hero current at that time. The
        // shared pointer below is built on an empty owner: it points at the hero but counts no
        // references and never deletes it.
        userdata::MainCharacterData* hero = currentHero();
        // The account owns the hero and outlives the battle.
        const std::shared_ptr<userdata::MainCharacterData> shared(std::shared_ptr<void>(), hero);
        return std::make_shared<GameTowerMode>(std::move(floor), shared, playState);
    };
    services.questProgress = application.Get<dungeon::UpdateFirstAnniversaryQuestProgressSignal>().get();
    services.loadDungeon = application.Get<dungeon::LoadDungeonSignal>().get();
    services.metric = application.Get<dungeon::TowerEntryMetric>().get();
    // The time source is optional here, so this pointer may be null.
    services.time = application.TryGet<platform::engine::TimeSource>().get();
    application.Bind<dungeon::EnterBloodyTowerCmd::Services>().ToValue(
        std::make_shared<dungeon::EnterBloodyTowerCmd::Services>(std::move(services)));
}

}  // namespace features
