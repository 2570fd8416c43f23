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
#include "battle/input/CharacterInputComponent.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "dungeon/scene/DungeonService.h"
#include "features/tutorial/BaseTutorialGroup.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "support/battle/DamageTestWorld.h"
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
};

// The group holds the table's stages in order, each with its key, view,
// anchor, requirement and whether it takes the layer away.
TEST_F(NewTutorialGroup0LogicTest, TheStagesFollowTheTableRowByRow) {
    const auto& stages = group->TotalStages();
    ASSERT_EQ(stages.size(), kOpeningMoveAndAttack.size());
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const StageRow& want = kOpeningMoveAndAttack[i];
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

// The two pointers of these lessons: the joystick masks the screen and
// takes a drag, the attack leaves the screen free and takes a press.
TEST_F(NewTutorialGroup0LogicTest, TheJoystickAndAttackPointersAsTheLessonsShowThem) {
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
// before the attack.
TEST_F(NewTutorialGroup0LogicTest, TheDialogRowsCarryTheFirstBattlesLines) {
    std::vector<int32_t> steps;
    for (const auto& stage : group->TotalStages())
        if (const auto* line = dynamic_cast<const features::DialogTutParameter*>(stage->parameter.get())) {
            EXPECT_EQ(line->groupID, 0);
            steps.push_back(line->step);
        }
    EXPECT_EQ(steps, (std::vector<int32_t>{74, 75, 76, 77, 78}));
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

}  // namespace GAME_FILE_LOCAL
