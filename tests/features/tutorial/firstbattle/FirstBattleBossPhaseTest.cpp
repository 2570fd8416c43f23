#include "features/tutorial/firstbattle/NewTutorialGroup0Logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../TutorialStageScreenRecorder.h"
#include "av/localization/LocalizationScope.h"
#include "battle/BattleUtils.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/TutorialConfig.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/inject/InjectionBinder.h"
#include "support/battle/AITriggerTestWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using battle::ActionType;
using dungeon::TutorialKey;
using Logic = features::NewTutorialGroup0Logic;

class FirstBattleGroup final : public features::BaseTutorialGroup {
public:
    explicit FirstBattleGroup(userdata::MainCharacterData& hero) : BaseTutorialGroup(0, "First Dungeon", hero) {}
};

// A press of the script for the boss, by the frame it was queued in.
struct Press {
    int frame;
    ActionType action;
    bool operator==(const Press&) const = default;
};

// The boss phase on a small AI battle: the monster carries the boss tag, a
// default status, free skills and controls; the battle's input queues what
// the script presses; the black mask, the main scene's load and its hub are
// recorded (a mask's finish runs when the test says).
class FirstBattleBossPhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Service::Set(std::make_shared<core::SignalManager>(signalBinder));
        const auto signals = core::Service::Get<core::SignalManager>();
        handles.push_back(signals->Get<dungeon::ShowBlackMaskPopupSignal>()->AddListener(
            [this](dungeon::ShowBlackMaskParameter mask) { masks.push_back(std::move(mask)); }));
        handles.push_back(signals->Get<dungeon::CheckAndLoadMainSceneSignal>()->AddListener(
            [this](bool showHero, std::function<void()> onLoaded, int32_t value) {
                loads.push_back({showHero, value});
                onLoaded();
            }));
        handles.push_back(signals->Get<dungeon::ShowMainScenePopupSignal>()->AddListener([this] { ++hubs; }));

        boss = fight.monster;
        boss->SetTag(battle::BattleUtils::BOSS_TAG);
        boss->AddComponent(battle::CharacterStatusComponent());
        boss->AddComponent(battle::CharacterInputComponent{});
        fight.skills.SetState(boss->Id(), test_support::FakeFighterSkills::CharacterState::Default);
        fight.hero->AddComponent(battle::InputValidatorComponent{});
        input = &fight.world.SystemManager().SetSystem(
            std::make_unique<battle::UniversalInputSystem>(frame, fight.skills), core::GameLoopType::Update, 11);

        board->SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &fight.world);
        board->SetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER, fight.hero);
        binder.Bind<dungeon::DungeonService>().ToValue(board);

        auto owned = std::make_unique<FirstBattleGroup>(hero);
        group = owned.get();
        logic = Logic::Make(*group, {[this] { return &binder; }, [this] { return &config; }, {}});
        manager->AddTutorialGroup(std::move(owned));
        manager->LoadTutorialProgress({});
        manager->SetEnable(true);
        core::Service::Set(manager);
    }
    void TearDown() override {
        core::Service::Unset<features::TutorialManager>();
        core::Service::Unset<core::SignalManager>();
    }

    // Every stage before the row complete, so the row may start.
    void CompleteRowsBefore(int row) {
        for (int i = 0; i < row - 1; ++i) group->TotalStages()[i]->SetComplete();
    }
    // The stage the container showed last, by its row in the group.
    int ShownRow() const {
        if (world.screen.shown.empty()) return 0;
        const auto& stages = group->TotalStages();
        for (std::size_t i = 0; i < stages.size(); ++i)
            if (stages[i].get() == world.screen.shown.back()) return static_cast<int>(i) + 1;
        return -1;
    }
    // Runs the frames and records each press the script queues for the
    // boss by the frame it came in (0: before the first frame run).
    void Run(int frames) {
        Collect();
        for (int i = 0; i < frames; ++i) {
            world.Frames(1);
            ++framesRun;
            Collect();
        }
    }
    void Collect() {
        const auto& queued = input->QueuedRequests();
        for (; seen < queued.size(); ++seen) {
            EXPECT_EQ(queued[seen].entityId, boss->Id());
            presses.push_back({framesRun, queued[seen].actionType});
        }
    }
    // Runs frames until done holds, at most up to frame limit; the frame it
    // held in, or -1.
    int FrameWhen(const std::function<bool()>& done, int limit) {
        Collect();
        while (!done()) {
            if (framesRun >= limit) return -1;
            Run(1);
        }
        return framesRun;
    }
    bool Pressed(ActionType action) const {
        for (const Press& press : presses)
            if (press.action == action) return true;
        return false;
    }
    float BossShare() const {
        const auto* health = boss->GetComponent<battle::HealthComponent>();
        return health->CurHealth() / health->MaxHealth();
    }
    void HitBossTo(float share) {
        auto* health = boss->GetComponent<battle::HealthComponent>();
        health->SetCurHealth(health->MaxHealth() * share);
    }
    bool HeroInputOn() const { return fight.hero->GetComponent<battle::InputValidatorComponent>()->enableInput; }
    // Runs the finish of the mask shown last.
    void FinishMask() {
        ASSERT_FALSE(masks.empty());
        ASSERT_TRUE(masks.back().onFinishAction);
        masks.back().onFinishAction();
    }

    struct Load {
        bool showHero;
        int32_t value;
    };

    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    test_support::TutorialStageWorld world;
    test_support::AITriggerTestWorld fight;
    battle::FrameCounter frame;
    battle::UniversalInputSystem* input = nullptr;
    core::Entity* boss = nullptr;
    features::TutorialConfig config;
    userdata::MainCharacterData hero;
    platform::inject::InjectionBinder signalBinder;
    std::vector<core::ListenerHandle> handles;
    std::vector<dungeon::ShowBlackMaskParameter> masks;
    std::vector<Load> loads;
    int hubs = 0;
    std::shared_ptr<features::TutorialManager> manager = std::make_shared<features::TutorialManager>();
    FirstBattleGroup* group = nullptr;
    std::shared_ptr<Logic> logic;
    std::shared_ptr<dungeon::DungeonService> board = std::make_shared<dungeon::DungeonService>();
    platform::inject::InjectionBinder binder;
    std::vector<Press> presses;
    std::size_t seen = 0;
    int framesRun = 0;
};

// Found under the boss tag, the boss gets the designer's extra health in
// full, and its stealth actions are switched off for its AI; its other
// actions stay.
TEST_F(FirstBattleBossPhaseTest, TheBossIsStrengthenedAndLeavesItsStealthToTheScript) {
    config.bossHpBuff = 50.0f;
    battle::AbsAction& stealth = fight.AddAction(battle::ActionConfig("mob", battle::ActionName::CASTSKILL_8));
    battle::AbsAction& secondStealth = fight.AddAction(battle::ActionConfig("mob", battle::ActionName::CASTSKILL_8));
    battle::AbsAction& summon = fight.AddAction(battle::ActionConfig("mob", battle::ActionName::CASTSKILL_5));
    const float before = boss->GetComponent<battle::HealthComponent>()->MaxHealth();
    ASSERT_TRUE(logic->FindBoss());
    EXPECT_FLOAT_EQ(boss->GetComponent<battle::HealthComponent>()->MaxHealth(), before * 1.5f);
    EXPECT_FLOAT_EQ(BossShare(), 1.0f);
    EXPECT_FALSE(stealth.IsEnable());
    EXPECT_FALSE(secondStealth.IsEnable());
    EXPECT_TRUE(summon.IsEnable());
    // Found once: a second look changes nothing.
    ASSERT_TRUE(logic->FindBoss());
    EXPECT_FLOAT_EQ(boss->GetComponent<battle::HealthComponent>()->MaxHealth(), before * 1.5f);
}

// When the summon is pressed for a boss at the share once found, and when
// the fight ends for a boss at the share from the ultimate pointer on: the
// first pass after the threshold, or after the last counted pass. Every
// pass waits 0.02 s, at least one frame, so a pass may take two.
struct LimitCase {
    const char* name;
    float share;
    int earliest;
    int latest;
};

class FirstBattleBossLimitTest : public FirstBattleBossPhaseTest, public ::testing::WithParamInterface<LimitCase> {};

// The summon: at or below the designer's 95 % on the second pass, else
// after 750 passes from the pass that found the boss.
class FirstBattleSummonTest : public FirstBattleBossLimitTest {};

TEST_P(FirstBattleSummonTest, TheSummonComesOnHealthOrAfterFifteenSeconds) {
    config.spierHpEnableUltimate = 0.95f;
    ASSERT_TRUE(logic->FindBoss());
    HitBossTo(GetParam().share);
    logic->CheckThenCastBossSkillSpawn(TutorialKey::ENTER_STAGE, *group->TotalStages()[33]);
    const int at = FrameWhen([this] { return Pressed(ActionType::CAST_SKILL5); }, 900);
    EXPECT_GE(at, GetParam().earliest);
    EXPECT_LE(at, GetParam().latest);
}

INSTANTIATE_TEST_SUITE_P(Limits, FirstBattleSummonTest,
                         ::testing::Values(LimitCase{"lost5percent", 0.95f, 1, 2},
                                           LimitCase{"halfDead", 0.5f, 1, 2},
                                           LimitCase{"justAbove", 0.951f, 749, 760}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fight: at 80 % or less on the next pass, else after 1,000 passes
// from the activation of the ultimate pointer; then the AI stops for good,
// the pointer completes and row 37 follows.
class FirstBattleFightEndTest : public FirstBattleBossLimitTest {};

TEST_P(FirstBattleFightEndTest, TheFightEndsAtEightyPercentOrAfterTwentySeconds) {
    CompleteRowsBefore(36);
    ASSERT_TRUE(logic->FindBoss());
    HitBossTo(GetParam().share);
    ASSERT_TRUE(manager->Dispatch(TutorialKey::BOSS_CAST_SKILL_SPAWN_SPIDER));
    const features::TutorialStage& ultimate = *group->TotalStages()[35];
    const int ended = FrameWhen([&ultimate] { return ultimate.IsComplete; }, 1100);
    EXPECT_GE(ended, GetParam().earliest);
    EXPECT_LE(ended, GetParam().latest);
    EXPECT_FALSE(fight.ai->enable);
    Run(3);
    EXPECT_EQ(ShownRow(), 37);
}

INSTANTIATE_TEST_SUITE_P(Limits, FirstBattleFightEndTest,
                         ::testing::Values(LimitCase{"oneUltimateTo75", 0.75f, 1, 2},
                                           LimitCase{"exactly80", 0.8f, 1, 2},
                                           LimitCase{"idlePlayer", 0.81f, 999, 1010}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scripted summon: the AI steps aside, the summon is pressed once and
// let go four frames later; a frame on the AI is back, and a second later
// the summon's key shows row 35.
TEST_F(FirstBattleBossPhaseTest, TheSummonIsPressedOnceAndLetGoFourFramesLater) {
    CompleteRowsBefore(35);
    ASSERT_TRUE(logic->FindBoss());
    HitBossTo(0.5f);
    logic->CheckThenCastBossSkillSpawn(TutorialKey::ENTER_STAGE, *group->TotalStages()[33]);
    const int pressed = FrameWhen([this] { return Pressed(ActionType::CAST_SKILL5); }, 10);
    ASSERT_GE(pressed, 0);
    EXPECT_FALSE(fight.ai->enable);
    Run(6);
    EXPECT_EQ(presses, (std::vector<Press>{{pressed, ActionType::CAST_SKILL5},
                                           {pressed + 4, ActionType::CAST_SKILL_5_RELEASE}}));
    EXPECT_TRUE(fight.ai->enable);
    EXPECT_FALSE(world.StageOnScreen());
    // A frame after the release, a second, then the row's three frames.
    const int shown = FrameWhen([this] { return ShownRow() == 35; }, 100);
    EXPECT_GE(shown, pressed + 4 + 1 + 50 + 3);
    EXPECT_LE(shown, pressed + 4 + 1 + 50 + 3 + 2);
    Run(200);
    EXPECT_EQ(presses.size(), 2u);
}

// A boss that cannot take move input (here: knocked down) holds the
// summon back frame by frame; once it can, the summon goes.
TEST_F(FirstBattleBossPhaseTest, ABossThatCannotMoveHoldsTheSummonBack) {
    fight.skills.SetState(boss->Id(), test_support::FakeFighterSkills::CharacterState::Knockdown);
    ASSERT_TRUE(logic->FindBoss());
    HitBossTo(0.5f);
    logic->CheckThenCastBossSkillSpawn(TutorialKey::ENTER_STAGE, *group->TotalStages()[33]);
    Run(30);
    EXPECT_TRUE(presses.empty());
    EXPECT_FALSE(fight.ai->enable);
    fight.skills.SetState(boss->Id(), test_support::FakeFighterSkills::CharacterState::Default);
    Run(1);
    EXPECT_EQ(presses, (std::vector<Press>{{31, ActionType::CAST_SKILL5}}));
}

// Without a boss under the tag the summon keeps looking and presses nothing.
TEST_F(FirstBattleBossPhaseTest, WithoutABossTheSummonKeepsLooking) {
    boss->SetTag("");
    logic->CheckThenCastBossSkillSpawn(TutorialKey::ENTER_STAGE, *group->TotalStages()[33]);
    Run(900);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(logic->Boss(), nullptr);
}

// The boss scene's fade: after the designer's delay the hero's input goes
// and the screen goes black; half a second after it is, the popup camera of
// UI_1 goes off and the screen clears; once clear, the boss dialog shows.
TEST_F(FirstBattleBossPhaseTest, TheBossFadeTurnsTheScreenBlackAndBack) {
    config.delaySpawnBossAfterClearStage = 0.2f;
    config.bossAppearFadeInDuration = 1.5f;
    config.bossAppearFadeOutDuration = 1.25f;
    platform::engine::SceneObject& popupCamera = fight.scene.CreateObject("UI_Camera1");
    auto& camera = popupCamera.AddComponent<platform::engine::Camera>();
    CompleteRowsBefore(38);
    logic->FadeInScreenBeforeSpawnBoss();
    Run(8);
    EXPECT_TRUE(HeroInputOn());
    EXPECT_TRUE(masks.empty());
    Run(5);
    EXPECT_FALSE(HeroInputOn());
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_FLOAT_EQ(masks[0].duration, 1.5f);
    EXPECT_FLOAT_EQ(masks[0].fromAlpha, 0.0f);
    EXPECT_FLOAT_EQ(masks[0].toAlpha, 1.0f);
    EXPECT_FALSE(masks[0].disableWhenFinish);
    FinishMask();
    Run(20);
    EXPECT_TRUE(camera.Enabled());
    Run(10);
    EXPECT_FALSE(camera.Enabled());
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_FLOAT_EQ(masks[1].duration, 1.25f);
    EXPECT_FLOAT_EQ(masks[1].fromAlpha, 1.0f);
    EXPECT_FLOAT_EQ(masks[1].toAlpha, 0.0f);
    EXPECT_TRUE(masks[1].disableWhenFinish);
    EXPECT_FALSE(world.StageOnScreen());
    FinishMask();
    Run(3);
    EXPECT_EQ(ShownRow(), 38);
}

// The stealth scene: row 45 takes the hero's input and presses the boss's
// stealth, let go two frames later; when the boss's clip has played, row 46
// shows and presses it again; five seconds and the designer's delay later
// row 47 shows.
TEST_F(FirstBattleBossPhaseTest, TheStealthIsPressedTwiceByTheScript) {
    config.delayShowDialogAfterSpiderAppear = 0.4f;
    ASSERT_TRUE(logic->FindBoss());
    auto& clips = boss->GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject()->AddComponent<
        platform::anim::ClipAnimation>();
    clips.AddClip("stealth", 1.0f, false);
    clips.Play("stealth");
    CompleteRowsBefore(46);
    logic->StartBossStealth();
    EXPECT_FALSE(HeroInputOn());
    Run(3);
    EXPECT_EQ(presses, (std::vector<Press>{{0, ActionType::CAST_SKILL8}, {2, ActionType::CAST_SKILL_8_RELEASE}}));
    // The clip's second, then the row's three frames.
    const int secondRow = FrameWhen([this] { return ShownRow() == 46; }, 100);
    EXPECT_GE(secondRow, 50 + 3);
    EXPECT_LE(secondRow, 50 + 3 + 2);
    Run(3);
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[2], (Press{secondRow, ActionType::CAST_SKILL8}));
    EXPECT_EQ(presses[3], (Press{secondRow + 2, ActionType::CAST_SKILL_8_RELEASE}));
    // 5 s and the designer's 0.4 s, then the row's three frames.
    const int lastRow = FrameWhen([this] { return ShownRow() == 47; }, 1000);
    EXPECT_GE(lastRow, secondRow + 270 + 3);
    EXPECT_LE(lastRow, secondRow + 270 + 3 + 3);
}

// The way out: two seconds to black, which stays; then the main scene loads
// without the hero's model and its hub opens. The battle's win or loss
// never comes into it.
TEST_F(FirstBattleBossPhaseTest, TheExitFadesToBlackAndOpensTheHub) {
    logic->ExitToMainScene();
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_FLOAT_EQ(masks[0].duration, 2.0f);
    EXPECT_FLOAT_EQ(masks[0].fromAlpha, 0.0f);
    EXPECT_FLOAT_EQ(masks[0].toAlpha, 1.0f);
    EXPECT_FALSE(masks[0].disableWhenFinish);
    EXPECT_TRUE(loads.empty());
    FinishMask();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_FALSE(loads[0].showHero);
    EXPECT_EQ(loads[0].value, 0);
    EXPECT_EQ(hubs, 1);
}

}  // namespace GAME_FILE_LOCAL
