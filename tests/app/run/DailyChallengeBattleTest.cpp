/*
 * Plays a three-round daily challenge frame by frame in a headless-style loop and checks the order
 * of rounds, the countdown text and the buff offer. PlayedChallenge supplies the mode with its
 * services and puts the hero's run data on the board, while listeners on the battle's signals
 * write what happens into local vectors. The application's bindings and the buff listener have to
 * be in place before the battle starts. The battle's own listeners can be added only once a
 * dungeon context exists, so the loop does that itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "av/localization/Localization.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/AttackComponent.h"
#include "battle/templates/AdventureHeroRunData.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/SystemManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/mode/interface/DailyChallengeBattleInterfaceLogic.h"
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundSystem.h"
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundView.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"
#include "features/dailychallenge/DailyChallengeBindingConfig.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/modes/GameModeServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// What the challenge mode is played with here, made before it.
struct ChallengeParts {
    explicit ChallengeParts(app::GameStaticData& playState) : modeState(playState) {}
    app::GameModePlayState modeState;
    features::GameEquipmentVisualRules equipment;
};

// The daily challenge as the entry would hand it to the battle: the shipped
// challenge row, its battle screens, a win and loss that record nothing, and
// the hero's run data on the battle's board for the hero templates.
class PlayedChallenge final : private ChallengeParts, public dungeon::DailyChallengeModeLogic {
public:
    // Base classes are built in the order they are declared, so ChallengeParts is complete when
    // ServicesOf takes addresses inside it for the mode logic. The hero pointer is copied into the
    // mode logic and moved only into runData, which as a member is built after both bases; moving
    // it earlier would leave runData with an empty pointer.
    PlayedChallenge(const config::DailyChallengeConfig::Dungeon& row, std::shared_ptr<userdata::MainCharacterData> hero,
                    std::vector<int32_t> samples, app::GameStaticData& playState)
        : ChallengeParts(playState),
          DailyChallengeModeLogic(row, hero, std::move(samples), ServicesOf(*this, playState, row)),
          runData(std::move(hero), config::BattleMode::DailyChallenge) {}

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override {
        DailyChallengeModeLogic::MapBindingContext(injectionBinder, commandBinder);
        // The board receives the address of a member, so this mode object must outlive every read
        // of that entry. The entry type is spelled out as the base pointer HeroRunData*, because
        // deduction from &runData would give the derived type instead.
        injectionBinder.Get<dungeon::DungeonService>()->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME,
                                                                                    &runData);
    }

private:
    // Static because it runs while the mode logic base is still unbuilt; it may touch only the
    // parts passed in.
    static dungeon::ModeServices ServicesOf(ChallengeParts& parts, app::GameStaticData& playState,
                                            const config::DailyChallengeConfig::Dungeon& row) {
        dungeon::ModeServices services;
        services.playState = &playState;
        // One modeState object fills both roles, so battle counts and mode state share the same
        // data. These pointers stay valid through the mode logic's destructor, since
        // ChallengeParts is destroyed after it.
        services.battleCounter = &parts.modeState;
        services.modeState = &parts.modeState;
        services.equipmentVisuals = &parts.equipment;
        // The row is captured by value, so the factory can run later without relying on the
        // caller's reference. The binder, in contrast, is used only during the call.
        services.makeInterfaceLogic = [row](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder& battle) {
            dungeon::DailyChallengeBattleInterfaceLogic::Services screens;
            // Localization comes from the global service registry, the other screens' needs from
            // the battle's binder. Each is passed on as a raw pointer and the temporary owner is
            // dropped, so the registry and the binder have to keep these objects alive while the
            // interface logic uses them.
            screens.localization = core::Service::Get<av::Localization>().get();
            screens.board = battle.Get<dungeon::DungeonService>().get();
            screens.liveEvents = battle.Get<dungeon::LiveEventAvailability>().get();
            screens.showDailyChallengePopup = battle.Get<dungeon::ShowDailyChallengePopupSignal>().get();
            screens.showMainDemonPopup = battle.Get<dungeon::ShowMainDemonPopupSignal>().get();
            screens.resources = battle.Get<core::ResourcesLoader>().get();
            screens.scene = battle.Get<platform::engine::Scene>().get();
            return std::make_unique<dungeon::DailyChallengeBattleInterfaceLogic>(row, screens);
        };
        services.makeWinLogic = [](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder&) {
            return std::make_unique<dungeon_test::SilentWinLogic>();
        };
        services.makeLoseLogic = [](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder&) {
            return std::make_unique<dungeon_test::SilentLoseLogic>();
        };
        return services;
    }

    battle::AdventureHeroRunData runData;
};

constexpr int32_t kChallengeOpeningLevel = 10;
constexpr int32_t kChallengeOpeningExp = 10425;

// No live event runs.
class NoLiveEvents final : public dungeon::LiveEventAvailability {
public:
    bool IsWarEventAvailable() override { return false; }
    bool IsDemonInvasionAvailable() override { return false; }
};

// The shipped challenge at NORMAL over samples 1, 3 and 5 (stages 7001,
// 7003, 7005): round 1 is ordinary (3.5 s between rounds), round 2 offers
// buffs; the hero plays on auto-play and the test takes the first card
// offered, as the choice screen does when its time runs out.
TEST(DailyChallengeBattleTest, ARunPlaysItsRoundsOneAfterAnotherWithTheCountdownAndTheBuffBetween) {
    // Declared before the game so that messages from its construction are captured too and can be
    // printed when an assertion fails.
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    // The challenge opens at level 10, and its monsters are of that level.
    game.Hero().level = kChallengeOpeningLevel;
    game.Hero().SetExp(kChallengeOpeningExp);
    // The aliasing constructor with an empty owner gives a pointer that never deletes the hero,
    // which belongs to the game. Any copy of it is valid only as long as the game lives.
    const std::shared_ptr<userdata::MainCharacterData> hero(std::shared_ptr<void>(), &game.Hero());
    // A reference cast throws std::bad_cast if the bound object is of another type, so a wrong
    // binding stops the test here.
    auto& playState = dynamic_cast<app::GameStaticData&>(*game.Application().Get<dungeon::GameStaticData>());
    const auto table = playState.GetConfigManager()->GetConfig<config::DailyChallengeConfig>();
    const config::DailyChallengeConfig::Dungeon* row = table->GetDungeonByDifficulty(config::ScenarioDifficulty::NORMAL);
    ASSERT_NE(row, nullptr);

    // The daily challenge's bindings, as the application context's rows make them.
    platform::inject::Context& application = *game.Application().Get<platform::inject::Context>();
    features::DailyChallengeBindingConfig().MapBindings(application.Injection(), application.Commands(),
                                                        application.Mediation());
    application.Injection().Bind<dungeon::LiveEventAvailability>().ToValue(std::make_shared<NoLiveEvents>()).CrossContext();
    application.Injection().Bind<dungeon::ShowMainDemonPopupSignal>().ToSingleton().CrossContext();
    std::vector<int32_t> offered;
    // The choice is answered inside the signal's dispatch, with no screen or wait. It needs at
    // least one offered id for front(). Each offer overwrites the previous one, so offered holds
    // the latest list.
    game.Application().Get<features::ShowChallengeSelectBuffPopupSignal>()->AddListener(
        [&offered](std::shared_ptr<const features::ChallengeSelectBuffPopupParameters> choice) {
            offered = choice->buffIds;
            choice->onFinish(choice->buffIds.front());
        });
    game.Start(std::make_shared<PlayedChallenge>(*row, hero, std::vector<int32_t>{1, 3, 5}, playState));

    std::vector<int32_t> entered;
    std::vector<std::string> bannerTexts;
    bool listening = false;
    // Stops at the third stage entry, at the first error, or after 20000 frames, so a stalled
    // round ends in a failed assertion instead of a hang.
    for (int frame = 0; frame < 20000 && entered.size() < 3 && game.Errors().empty(); ++frame) {
        game.Frame();
        dungeon::DungeonContext* context = game.Context();
        if (context == nullptr) continue;
        // Subscribes once, on the first frame that shows a context; repeating it would record each
        // stage entry several times. Round 1 must be entered after this point to be recorded.
        if (!listening) {
            listening = true;
            platform::inject::InjectionBinder& battle = context->Injection();
            battle.Get<dungeon::OnEnterDungeonStageSignal>()->AddListener(
                [&entered](int32_t stageOrder) { entered.push_back(stageOrder); });
            // Enables the AI when the dungeon reports its start, so the fight can proceed without
            // input.
            battle.Get<dungeon::OnDungeonStartSignal>()->AddOnce(
                [&battle] { battle.Get<dungeon::SetEnableAISignal>()->Dispatch(true); });
        }
        auto* world = game.Board()->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
        // The world, the system and its view can each be absent on a given frame, so each is
        // checked before the text is read.
        auto* countdown = world ? world->SystemManager().GetSystem<dungeon::ChallengeEffectWaitNextRoundSystem>() : nullptr;
        if (countdown != nullptr && countdown->View() != nullptr && countdown->IsActivated()) {
            const std::string text = countdown->View()->Text();
            // Keeps changes only: the same text over thirty frames gives one entry, and a text
            // that returns after a different one is added again.
            if (bannerTexts.empty() || bannerTexts.back() != text) bannerTexts.push_back(text);
        }
    }
    // Errors are checked first because they also end the loop early, and would otherwise show up
    // only as too few rounds.
    ASSERT_TRUE(game.Errors().empty()) << game.Errors().front() << "\n" << log.Text();
    // Two entries are enough for the next checks. The third is required further down, so the
    // countdown and effect checks still report when round 3 never opens.
    ASSERT_GE(entered.size(), 2u) << log.Text();
    EXPECT_EQ(entered[0], 1);
    EXPECT_EQ(entered[1], 2) << "round 2 starts after the first round's countdown";
    EXPECT_NE(std::find(bannerTexts.begin(), bannerTexts.end(), "Next round in 3"), bannerTexts.end())
        << "the banner counted down between rounds 1 and 2";

    auto* world = game.Board()->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    ASSERT_NE(world, nullptr);
    // The system must be present yet disabled; the null check keeps a missing system from being
    // confused with a disabled one.
    const auto* nextStageEffect = world->SystemManager().GetSystem<dungeon::DungeonEffectGoNextStageSystem>();
    ASSERT_NE(nextStageEffect, nullptr);
    EXPECT_FALSE(nextStageEffect->IsEnabled()) << "the challenge's own pause replaces the next-stage effect";
    ASSERT_EQ(entered.size(), 3u) << "the buff taken after round 2 opens round 3\n" << log.Text();
    // The loop ends on entering round 3, so this is still the offer made after round 2; it would
    // be 0 if no choice had been shown.
    EXPECT_EQ(offered.size(), 3u) << "three of round 2's five buffs";
    EXPECT_EQ(entered[2], 3);
}

}  // namespace GAME_FILE_LOCAL
