#include "features/tutorial/firstbattle/NewTutorialGroup0Logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../TutorialStageScreenRecorder.h"
#include "av/localization/LocalizationScope.h"
#include "battle/BattleUtils.h"
#include "battle/camera/CameraComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialSignals.h"
#include "features/tutorial/TutorialTools.h"
#include "features/tutorial/firstbattle/Tut0ForwardCamera.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "support/battle/DamageTestWorld.h"
#include "support/battle/RecordingFighterHUD.h"
#include "support/services/ProgressionRig.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;
using features::NewTutorialGroup0Logic;
using features::TutAnchorObject;
using features::TutDisableWhenComplete;
using features::TutPointerCompleteCondition;
using features::TutType;
using Logic = NewTutorialGroup0Logic;

class FirstBattleGroup final : public features::BaseTutorialGroup {
public:
    explicit FirstBattleGroup(userdata::MainCharacterData& hero) : BaseTutorialGroup(0, "First Dungeon", hero) {}
};

// One stage as the group holds it.
struct StageRow {
    TutorialKey key;
    TutType type;
    TutAnchorObject anchor = TutAnchorObject::NONE;
    bool required = true;
    TutDisableWhenComplete hide = TutDisableWhenComplete::ENABLE;
};

constexpr auto kEmpty = TutType::NONE;
constexpr auto kDialog = TutType::DIALOG;
constexpr auto kPointer = TutType::POINTER;
constexpr auto kKeep = TutDisableWhenComplete::DISABLE;
constexpr auto kHide = TutDisableWhenComplete::ENABLE;

// Rows 1 to 19 of the lessons, a dialog row as one stage per line: only
// the last line of a run takes the layer away.
const std::vector<StageRow> kOpeningMoveAndAttack = {
    {TutorialKey::DUNGEON_START, kEmpty},                                             // 1
    {TutorialKey::DUNGEON_START, kEmpty, TutAnchorObject::NONE, true, kKeep},         // 2
    {TutorialKey::DUNGEON_START, kDialog, TutAnchorObject::NONE, true, kKeep},        // 3
    {TutorialKey::DUNGEON_START, kDialog, TutAnchorObject::NONE, true, kHide},        // 4
    {TutorialKey::DUNGEON_START, kEmpty},                                             // 5
    {TutorialKey::SHOW_JOYSTICK, kPointer, TutAnchorObject::BTN_JOYSTICK},            // 6
    {TutorialKey::MOVE_TO_POSITION, kEmpty},                                          // 7
    {TutorialKey::COMPELTE_MOVE_TO_POSITION, kEmpty},                                 // 8
    {TutorialKey::ENEMY_APPEAR, kEmpty},                                              // 9
    {TutorialKey::ENEMY_APPEAR, kEmpty},                                              // 10
    {TutorialKey::ENEMY_APPEAR, kEmpty},                                              // 11
    {TutorialKey::ENEMY_APPEAR, kDialog, TutAnchorObject::NONE, true, kKeep},         // 12
    {TutorialKey::ENEMY_APPEAR, kDialog, TutAnchorObject::NONE, true, kKeep},         // 13
    {TutorialKey::ENEMY_APPEAR, kDialog, TutAnchorObject::NONE, true, kHide},         // 14
    {TutorialKey::ENEMY_APPEAR, kEmpty},                                              // 15
    {TutorialKey::ENEMY_APPEAR, kPointer, TutAnchorObject::BTN_ATTACK},               // 16
    {TutorialKey::ENEMY_APPEAR, kEmpty},                                              // 17
    {TutorialKey::ENEMY_STAGE_1_WAVE_1_CLEAR, kEmpty},                                // 18
    {TutorialKey::CLEAR_STAGE, kEmpty},                                               // 19
};

// Rows 20 to 33: the jump, the dash and the skill lessons; the skill
// pointer alone of the battle is not required.
const std::vector<StageRow> kJumpDashAndSkill = {
    {TutorialKey::ENTER_STAGE, kEmpty},                                               // 20
    {TutorialKey::REQUIRE_JUMP, kPointer, TutAnchorObject::BTN_DUNGEON_JUMP},         // 21
    {TutorialKey::REQUIRE_JUMP, kEmpty},                                              // 22
    {TutorialKey::REQUIRE_JUMP, kEmpty},                                              // 23
    {TutorialKey::REQUIRE_JUMP, kEmpty},                                              // 24
    {TutorialKey::ENEMY_STAGE_2_WAVE_1_CLEAR, kEmpty},                                // 25
    {TutorialKey::REQUIRE_DASH, kEmpty},                                              // 26
    {TutorialKey::REQUIRE_DASH, kEmpty},                                              // 27
    {TutorialKey::REQUIRE_DASH, kPointer, TutAnchorObject::BTN_DUNGEON_DASH},         // 28
    {TutorialKey::REACH_DASH_COMPLETE_POSITION, kEmpty},                              // 29
    {TutorialKey::REQUIRE_SKILL, kEmpty},                                             // 30
    {TutorialKey::REQUIRE_SKILL, kEmpty},                                             // 31
    {TutorialKey::REQUIRE_SKILL, kPointer, TutAnchorObject::BTN_DUNGEON_SKILL, false},  // 32
    {TutorialKey::ENEMY_STAGE_2_WAVE_2_CLEAR, kEmpty},                                // 33
};

// Rows 34 to 47: the boss, its scene (seven lines) and the way out.
const std::vector<StageRow> kBossAndExit = {
    {TutorialKey::ENTER_STAGE, kEmpty},                                               // 34
    {TutorialKey::BOSS_CAST_SKILL_SPAWN_SPIDER, kEmpty},                              // 35
    {TutorialKey::BOSS_CAST_SKILL_SPAWN_SPIDER, kPointer, TutAnchorObject::BTN_DUNGEON_SKILL_ULTIMATE},  // 36
    {TutorialKey::FINISH_BOSS_BATTLE, kEmpty},                                        // 37
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kKeep},        // 38
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kKeep},        // 39
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kKeep},        // 40
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kKeep},        // 41
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kKeep},        // 42
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kKeep},        // 43
    {TutorialKey::FINISH_FADEIN, kDialog, TutAnchorObject::NONE, true, kHide},        // 44
    {TutorialKey::FINISH_FADEIN, kEmpty},                                             // 45
    {TutorialKey::SPIDER_FINISH_STEALTH, kEmpty},                                     // 46
    {TutorialKey::BOSS_STEALTH_ATTACK_FINISH, kEmpty},                                // 47
};

class NewTutorialGroup0LogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Service::Set(std::make_shared<core::SignalManager>(signalBinder));
        core::Service::Get<core::SignalManager>()->Get<features::CompleteTutorialSignal>()->AddListener(
            [this](int32_t id, bool reward) { completed.emplace_back(id, reward); });
        auto owned = std::make_unique<FirstBattleGroup>(hero);
        group = owned.get();
        logic = Logic::Make(*group, {[this] { return battleBinder; }, {}, {}});
        manager->AddTutorialGroup(std::move(owned));
        manager->LoadTutorialProgress({});
        manager->SetEnable(true);
        core::Service::Set(manager);
    }
    void TearDown() override {
        core::Service::Unset<features::TutorialManager>();
        core::Service::Unset<core::SignalManager>();
    }

    // A battle board over the damage world, with the fighter as the hero.
    void Battle(core::Entity& heroEntity) {
        board->SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &fighters.world);
        board->SetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER, &heroEntity);
        binder.Bind<dungeon::DungeonService>().ToValue(board);
        battleBinder = &binder;
    }
    // Every stage before the row complete, so the row may start.
    void CompleteRowsBefore(int row) {
        for (int i = 0; i < row - 1; ++i) group->TotalStages()[i]->SetComplete();
    }
    // The hero with a body at x and the battle camera on the board.
    core::Entity& HeroAt(float x) {
        core::Entity& heroEntity = fighters.Fighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), 0.0f, {});
        fighters.WithBody(heroEntity).GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        heroEntity.AddComponent(battle::InputValidatorComponent{});
        Battle(heroEntity);
        core::Entity& cameraEntity = fighters.world.CreateEntity();
        camera = &cameraEntity.AddComponent(battle::CameraComponent(*board));
        board->SetEntry<core::Entity*>(dungeon::DungeonService::Keys::ENTITY_CAMERA, &cameraEntity);
        return heroEntity;
    }
    static void MoveTo(core::Entity& entity, float x) {
        entity.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject()->GetTransform().SetLocalPosition(
            {x, 0.0f, 0.0f});
    }
    static bool InputOn(core::Entity& entity) { return entity.GetComponent<battle::InputValidatorComponent>()->enableInput; }

    // Starts the counter after an early enemy death, then kills deaths
    // enemies (an ally between each): the row shows after the last only.
    void CountDeathsToRow(void (Logic::*start)(), int deaths, int row) {
        core::Entity& heroEntity = fighters.Fighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), 0.0f, {});
        Battle(heroEntity);
        // The row before a counted row is the pointer the count completes.
        CompleteRowsBefore(row == 33 ? 32 : row);
        fighters.system->OnEntityDeathNotBecauseOfZeroHealth(
            fighters.Fighter(std::string(battle::BattleUtils::ENEMY_GROUP), 5.0f, {}));
        (logic.get()->*start)();
        for (int i = 0; i < deaths; ++i) {
            EXPECT_FALSE(world.StageOnScreen()) << i;
            fighters.system->OnEntityDeathNotBecauseOfZeroHealth(heroEntity);
            fighters.system->OnEntityDeathNotBecauseOfZeroHealth(
                fighters.Fighter(std::string(battle::BattleUtils::ENEMY_GROUP), 5.0f, {}));
        }
        world.Frames(3);
        EXPECT_EQ(ShownRow(), row);
    }
    void DashFrom(float start) {
        core::Entity& heroEntity = HeroAt(start);
        const float gate = camera->boundariesData.right.position;
        CompleteRowsBefore(28);
        logic->CheckDashReachPos();
        EXPECT_FLOAT_EQ(camera->boundariesData.right.position, Logic::kPosCompleteDashX);
        world.Frames(5);
        EXPECT_EQ(InputOn(heroEntity), start < Logic::kDashReachX);
        MoveTo(heroEntity, 55.0f);
        world.Frames(1);
        EXPECT_FALSE(InputOn(heroEntity));
        EXPECT_FALSE(group->TotalStages()[27]->IsComplete);
        world.Frames(20);
        EXPECT_NEAR(camera->boundariesData.right.position, gate, 0.0025f * (Logic::kPosCompleteDashX - gate));
        EXPECT_TRUE(group->TotalStages()[27]->IsComplete);
        world.Frames(3);
        EXPECT_EQ(ShownRow(), 29);
        EXPECT_TRUE(InputOn(heroEntity));
    }

    // The stage the container showed last, by its place in the group.
    int ShownRow() const {
        if (world.screen.shown.empty()) return 0;
        const auto& stages = group->TotalStages();
        for (std::size_t i = 0; i < stages.size(); ++i)
            if (stages[i].get() == world.screen.shown.back()) return static_cast<int>(i) + 1;
        return -1;
    }

    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    test_support::TutorialStageWorld world;
    userdata::MainCharacterData hero;
    platform::inject::InjectionBinder signalBinder;
    std::vector<std::pair<int32_t, bool>> completed;
    std::shared_ptr<features::TutorialManager> manager = std::make_shared<features::TutorialManager>();
    FirstBattleGroup* group = nullptr;
    std::shared_ptr<Logic> logic;
    battle::testing::DamageTestWorld fighters;
    std::shared_ptr<dungeon::DungeonService> board = std::make_shared<dungeon::DungeonService>();
    platform::inject::InjectionBinder binder;
    platform::inject::InjectionBinder* battleBinder = nullptr;
    battle::CameraComponent* camera = nullptr;
};

// The group holds the table's stages in order, each with its key, view,
// anchor, requirement and whether it takes the layer away.
TEST_F(NewTutorialGroup0LogicTest, TheStagesFollowTheTableRowByRow) {
    std::vector<StageRow> table = kOpeningMoveAndAttack;
    table.insert(table.end(), kJumpDashAndSkill.begin(), kJumpDashAndSkill.end());
    table.insert(table.end(), kBossAndExit.begin(), kBossAndExit.end());
    const auto& stages = group->TotalStages();
    ASSERT_EQ(stages.size(), table.size());
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const StageRow& want = table[i];
        const features::TutorialStage& stage = *stages[i];
        EXPECT_EQ(stage.key, want.key);
        ASSERT_EQ(stage.parameter->type(), want.type);
        EXPECT_EQ(stage.isRequired, want.required);
        EXPECT_EQ(stage.disableWhenComplete, want.hide);
        if (want.type == kPointer) {
            EXPECT_EQ(static_cast<const features::PointerTutParameter&>(*stage.parameter).anchorObject, want.anchor);
        }
    }
}

// The pointers of the lessons: the joystick masks the screen and takes a
// drag, the attack leaves the screen free and takes a press; jump, dash and
// skill leave it free, the skill's completes on its control's parent.
TEST_F(NewTutorialGroup0LogicTest, ThePointersAsTheLessonsShowThem) {
    struct Case {
        int row;
        bool mask;
        bool drag;
        bool press;
        TutPointerCompleteCondition condition;
        const char* hint;
    };
    const Case cases[] = {
        {6, true, true, false, TutPointerCompleteCondition::PARENT, "Move"},
        {16, false, false, true, TutPointerCompleteCondition::TARGET_HAS_COLLIDE, "Attack"},
        {21, false, false, false, TutPointerCompleteCondition::TARGET_HAS_COLLIDE, "Jump, then attack"},
        {28, false, false, false, TutPointerCompleteCondition::TARGET_HAS_COLLIDE, "Dash"},
        {32, false, false, false, TutPointerCompleteCondition::PARENT, "Use your skill"},
        {36, false, false, false, TutPointerCompleteCondition::PARENT, "Use your skill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& pointer =
            static_cast<const features::PointerTutParameter&>(*group->TotalStages()[c.row - 1]->parameter);
        EXPECT_EQ(pointer.enableMask, c.mask);
        EXPECT_EQ(pointer.canDrag, c.drag);
        EXPECT_EQ(pointer.canPress, c.press);
        EXPECT_EQ(pointer.condition, c.condition);
        EXPECT_EQ(pointer.shape, features::PointerShapeTye::HAND);
        EXPECT_TRUE(pointer.clone);
        EXPECT_EQ(pointer.text_tapHere, c.hint);
    }
}

// The dialogs carry group 0's steps: two lines before the move, three
// before the attack, seven after the boss appears.
TEST_F(NewTutorialGroup0LogicTest, TheDialogRowsCarryTheFirstBattlesLines) {
    std::vector<int32_t> steps;
    for (const auto& stage : group->TotalStages())
        if (const auto* line = dynamic_cast<const features::DialogTutParameter*>(stage->parameter.get())) {
            EXPECT_EQ(line->groupID, 0);
            steps.push_back(line->step);
        }
    EXPECT_EQ(steps, (std::vector<int32_t>{74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85}));
}

// DUNGEON_START plays the opening: three frames a stage, the two lines
// tapped through; row 5 reports the group complete with its reward while
// the battle goes on, and two frames after it the joystick pointer shows.
TEST_F(NewTutorialGroup0LogicTest, TheOpeningReportsTheGroupAndShowsTheJoystick) {
    world.screen.completeOnShow = true;
    ASSERT_TRUE(manager->Dispatch(TutorialKey::DUNGEON_START));
    world.Frames(3 * 5);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, bool>>{{0, true}}));
    world.screen.completeOnShow = false;
    world.Frames(3 + 2 + 3);
    EXPECT_EQ(ShownRow(), 6);
    EXPECT_TRUE(world.StageOnScreen());
}

// The first ENTER_STAGE (the hero entering stage 1) finds no row it may
// start: every ENTER_STAGE row waits for the attack lesson's end.
TEST_F(NewTutorialGroup0LogicTest, EnteringTheFirstStageStartsNothing) {
    EXPECT_FALSE(manager->Dispatch(TutorialKey::ENTER_STAGE));
    EXPECT_FALSE(world.StageOnScreen());
}

// The heal is due below 70 % of the maximum health, not at it; the move
// lesson ends once the hero's x plus a half reaches the marker's 15.
TEST_F(NewTutorialGroup0LogicTest, TheHealAndTheMarkerThresholds) {
    const std::pair<float, bool> heal[] = {{69.0f, true}, {69.99f, true}, {70.0f, false}, {100.0f, false}, {0.0f, true}};
    for (const auto& [health, due] : heal) EXPECT_EQ(Logic::NeedsRecovery(health, 100.0f), due) << health;
    EXPECT_FALSE(Logic::NeedsRecovery(0.0f, 0.0f));
    const std::pair<float, bool> moves[] = {{0.0f, true}, {14.49f, true}, {14.5f, false}, {20.0f, false}};
    for (const auto& [x, shortOf] : moves) EXPECT_EQ(Logic::ShortOfNavigator(x), shortOf) << x;
}

// The stage-1 counter counts enemy deaths after it starts, and only those:
// the third raises ENEMY_STAGE_1_WAVE_1_CLEAR once; an ally's death, an
// enemy's before the start and a fourth change nothing.
TEST_F(NewTutorialGroup0LogicTest, TheStageOneCounterCountsThreeEnemyDeathsFromItsStart) {
    core::Entity& heroEntity = fighters.Fighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), 0.0f, {});
    Battle(heroEntity);
    std::vector<core::Entity*> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(&fighters.Fighter(std::string(battle::BattleUtils::ENEMY_GROUP), 5.0f + i, {}));
    fighters.system->OnEntityDeathNotBecauseOfZeroHealth(*enemies[0]);
    logic->CheckEnemyStage1Wave1Clear();
    // The counter raises through the manager: a stage of its key, when
    // startable, shows.
    fighters.system->OnEntityDeathNotBecauseOfZeroHealth(heroEntity);
    fighters.system->OnEntityDeathNotBecauseOfZeroHealth(*enemies[1]);
    fighters.system->OnEntityDeathNotBecauseOfZeroHealth(*enemies[2]);
    EXPECT_FALSE(world.StageOnScreen());
    // Row 18 may start once row 17 is complete: mark everything before it.
    for (int i = 0; i < 17; ++i) group->TotalStages()[i]->SetComplete();
    fighters.system->OnEntityDeathNotBecauseOfZeroHealth(*enemies[3]);
    EXPECT_TRUE(world.StageOnScreen());
    world.Frames(3);
    EXPECT_EQ(ShownRow(), 18);
    world.screen.Clear();
    fighters.system->OnEntityDeathNotBecauseOfZeroHealth(*enemies[4]);
    world.Frames(6);
    EXPECT_EQ(ShownRow(), 0);
}

// A key raised while a stage is on screen is kept and raised again when
// the script's next stage completes; without that the lesson would lock.
TEST_F(NewTutorialGroup0LogicTest, AKeyRaisedWhileAStageShowsIsRaisedWhenItCompletes) {
    for (int i = 0; i < 17; ++i) group->TotalStages()[i]->SetComplete();
    group->TotalStages()[16]->IsComplete = false;
    // Row 17 shows, holding the screen for three frames, when the third
    // death comes.
    manager->Dispatch(TutorialKey::ENEMY_APPEAR);
    ASSERT_TRUE(world.StageOnScreen());
    logic->Raise(TutorialKey::ENEMY_STAGE_1_WAVE_1_CLEAR);
    EXPECT_FALSE(manager->Dispatch(TutorialKey::ENEMY_STAGE_1_WAVE_1_CLEAR));
    world.Frames(3);
    // Row 17 completed; its key went on to row 18.
    EXPECT_TRUE(group->TotalStages()[16]->IsComplete);
    EXPECT_TRUE(world.StageOnScreen());
    world.Frames(3);
    EXPECT_EQ(ShownRow(), 18);
}

// The dungeon raises its stage clear itself: one that comes while row 18
// holds the screen (the stage-1 clear lands within its three frames) is
// raised again when the row completes, so row 19 still runs.
TEST_F(NewTutorialGroup0LogicTest, AStageClearWhileAStageShowsIsRaisedWhenItCompletes) {
    core::Entity& heroEntity = fighters.Fighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), 0.0f, {});
    Battle(heroEntity);
    platform::inject::InjectionBinder signalSources;
#define BIND_DUNGEON_SIGNAL(member, signal) signalSources.Bind<signal>().ToSingleton();
    DUNGEON_SIGNAL_MANAGER_MEMBERS(BIND_DUNGEON_SIGNAL)
#undef BIND_DUNGEON_SIGNAL
    dungeon::DungeonSignalManager signals(signalSources);
    board->SetEntry<dungeon::DungeonSignalManager*>(dungeon::DungeonService::Keys::DUNGEON_SIGNAL_MANAGER, &signals);
    logic->HideAllUI();
    CompleteRowsBefore(18);
    ASSERT_TRUE(manager->Dispatch(TutorialKey::ENEMY_STAGE_1_WAVE_1_CLEAR));
    ASSERT_TRUE(world.StageOnScreen());
    signals.OnDungeonStageClearSignal->Dispatch(1);
    EXPECT_FALSE(manager->Dispatch(TutorialKey::CLEAR_STAGE));
    world.Frames(3);
    EXPECT_TRUE(group->TotalStages()[17]->IsComplete);
    world.Frames(3);
    EXPECT_TRUE(group->TotalStages()[18]->IsComplete);
}

// Hero input off switches the controls off and lets go of what is held;
// on again, the controls take input.
TEST_F(NewTutorialGroup0LogicTest, HeroInputOffReleasesWhatIsHeld) {
    core::Entity& heroEntity = fighters.Fighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), 0.0f, {});
    auto& validator = heroEntity.AddComponent(battle::InputValidatorComponent{});
    auto& input = heroEntity.AddComponent(battle::CharacterInputComponent{});
    Battle(heroEntity);
    input.characterInput->Attack();
    logic->DisableMainCharacterInput(true);
    EXPECT_FALSE(validator.enableInput);
    EXPECT_FALSE(input.characterInput->IsInputAttack());
    logic->DisableMainCharacterInput(false);
    EXPECT_TRUE(validator.enableInput);
}

// Pausing stops the whole world; resuming starts it again. Without a
// battle both do nothing.
TEST_F(NewTutorialGroup0LogicTest, PauseAndResumeSwitchTheWorld) {
    logic->PauseDungeon();
    core::Entity& heroEntity = fighters.Fighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), 0.0f, {});
    Battle(heroEntity);
    logic->PauseDungeon();
    EXPECT_FALSE(fighters.world.enableUpdate);
    logic->ResumeDungeon();
    EXPECT_TRUE(fighters.world.enableUpdate);
}

// The stage-2 counters, like the first, count enemy deaths from their start
// only: one ends the jump lesson (row 25 shows), four the skill lesson,
// which also completes the skill pointer the player never used (row 33).
TEST_F(NewTutorialGroup0LogicTest, OneEnemyDeathEndsTheJumpLesson) {
    CountDeathsToRow(&Logic::CheckEnemyStage2Wave1Clear, 1, 25);
}

TEST_F(NewTutorialGroup0LogicTest, FourEnemyDeathsEndTheSkillLessonWithoutTheSkill) {
    CountDeathsToRow(&Logic::CheckEnemyStage2Wave2Clear, 4, 33);
    EXPECT_TRUE(group->TotalStages()[31]->IsComplete);
}

// The dash lesson holds the camera's right side at 57 and waits for the
// hero at x 55, however it gets there; then input goes off, the side
// sweeps back to where it was, the dash pointer completes and row 29 runs,
// which gives the input back.
TEST_F(NewTutorialGroup0LogicTest, TheDashLessonWaitsShortOfTheLine) { DashFrom(54.9f); }

TEST_F(NewTutorialGroup0LogicTest, AHeroAlreadyAtTheLineEndsTheDashLessonAtOnce) { DashFrom(55.0f); }

// The camera move sets the right side 18 times, at 0, 0.02 ... 0.34 s of
// 0.35 s on the ease curve, ending a quarter percent short of the target;
// the other sides stay. Without a camera it stops.
TEST_F(NewTutorialGroup0LogicTest, TheCameraSweepUpdatesEighteenTimesOnTheEaseCurve) {
    HeroAt(0.0f);
    camera->boundariesData.right.position = 57.0f;
    const float left = camera->boundariesData.left.position;
    features::Tut0ForwardCamera move([this] { return camera; }, 32.0f, {});
    std::vector<float> sides;
    while (!move.Done() && sides.size() < 30) {
        ASSERT_TRUE(move.Update());
        sides.push_back(camera->boundariesData.right.position);
    }
    ASSERT_EQ(sides.size(), 18u);
    EXPECT_FLOAT_EQ(sides.front(), 57.0f);
    for (std::size_t i = 1; i < sides.size(); ++i) EXPECT_LT(sides[i], sides[i - 1]) << i;
    EXPECT_NEAR(sides.back(), 57.0f - 25.0f * features::Tut0ForwardCamera::Curve(0.34f / 0.35f), 1e-3f);
    EXPECT_NEAR(sides.back(), 32.0f, 25.0f * 0.0025f);
    EXPECT_FLOAT_EQ(camera->boundariesData.left.position, left);
    const std::pair<float, float> curve[] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {0.25f, 0.15625f}};
    for (const auto& [t, value] : curve) EXPECT_FLOAT_EQ(features::Tut0ForwardCamera::Curve(t), value) << t;
    features::Tut0ForwardCamera gone([] { return nullptr; }, 32.0f, {});
    EXPECT_FALSE(gone.Update());
}

// Run on the frames, the move takes at least 17 of them and runs its
// finish once.
TEST_F(NewTutorialGroup0LogicTest, TheCameraSweepFinishesOnceAfterSeventeenFrames) {
    HeroAt(0.0f);
    int finished = 0;
    features::Tut0ForwardCamera::Start([this] { return camera; }, 40.0f, [&finished] { ++finished; });
    world.Frames(16);
    EXPECT_EQ(finished, 0);
    world.Frames(10);
    EXPECT_EQ(finished, 1);
    world.Frames(10);
    EXPECT_EQ(finished, 1);
}

// A tenth of a second after row 22 starts, the jump and the attack
// controls go over the hero's head as copies at 0.664 and 0.4, beside
// their originals, with the bubble's caption.
TEST_F(NewTutorialGroup0LogicTest, TheJumpBubbleCopiesTheTwoControlsOverTheHead) {
    core::Entity& heroEntity = HeroAt(0.0f);
    auto& hud = heroEntity.AddComponent(battle::HUDMediatorComponent(100.0f, 100.0f, nullptr, battle::HpBarType::SMALL, true));
    const auto drawn = battle::testing::RecordingFighterHUD::AttachTo(hud);
    platform::engine::SceneObject& pad = fighters.scene.CreateObject("pad");
    platform::engine::SceneObject& jump = fighters.scene.CreateObject("jump");
    platform::engine::SceneObject& attack = fighters.scene.CreateObject("attack");
    jump.SetParent(&pad);
    attack.SetParent(&pad);
    features::TutorialTools::SetAnchorObj(TutAnchorObject::BTN_DUNGEON_JUMP, jump.Handle());
    features::TutorialTools::SetAnchorObj(TutAnchorObject::BTN_ATTACK, attack.Handle());
    logic->StartJumpAttack();
    world.Frames(4);
    EXPECT_TRUE(drawn->headBubbles.empty());
    world.Frames(2);
    features::TutorialTools::SetAnchorObj(TutAnchorObject::BTN_DUNGEON_JUMP, {});
    features::TutorialTools::SetAnchorObj(TutAnchorObject::BTN_ATTACK, {});
    ASSERT_EQ(drawn->headBubbles.size(), 1u);
    const auto& bubble = drawn->headBubbles[0];
    EXPECT_EQ(bubble.text, "Jump, then attack in the air");
    ASSERT_EQ(bubble.objects.size(), 2u);
    const std::pair<const char*, float> copies[] = {{"jump", 0.664f}, {"attack", 0.4f}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(bubble.objects[i]->Name(), copies[i].first);
        EXPECT_NE(bubble.objects[i], i == 0 ? &jump : &attack);
        EXPECT_EQ(bubble.objects[i]->Parent(), &pad);
        EXPECT_FLOAT_EQ(bubble.objects[i]->GetTransform().LocalScale().x, copies[i].second);
    }
}

// The ten lesson steps go out from their rows' starts, in the rows' order,
// each as the combat step with its text.
TEST(FirstBattleStepsTest, TheTenStepsGoOutFromTheirRowsInOrder) {
    test_support::ProgressionRig rig;
    test_support::TutorialStageWorld world;
    FirstBattleGroup group(*rig.hero);
    const auto logic = Logic::Make(group, {{}, {}, [&rig] { return &rig.metric; }});
    const std::pair<int, const char*> rows[] = {
        {2, "1.startCombatTut"}, {10, "3.move"},        {19, "4.attack"},         {25, "5.jumpAttack"},
        {29, "6.dash"},           {33, "7.castSkill"},   {34, "8.bossAppear"},     {36, "9.showUltimate"},
        {37, "10.castUltimate"},  {47, "11.finishBattle"},
    };
    std::vector<std::string> want;
    for (const auto& [row, step] : rows) {
        group.TotalStages()[row - 1]->SilenceActive();
        want.emplace_back(step);
    }
    std::vector<std::string> sent;
    for (const auto& event : rig.sink->Events()) {
        if (!event.custom || event.name != "Tutorial.Combat2") continue;
        for (const auto& param : event.params)
            if (param.name == "step") sent.push_back(std::get<std::string>(param.value));
    }
    EXPECT_EQ(sent, want);
}

}  // namespace GAME_FILE_LOCAL
