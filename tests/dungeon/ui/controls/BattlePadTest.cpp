/*
 * Runs the shipped battle pad template in a test scene and connects it to the input system of a
 * small battle. Touches, keys and direct calls act on the pad's controls, the pad queues requests,
 * and a listener records each request with the tick that applies it; most tests compare these
 * records. One Tick steps the scene first and the battle second, so what the scene queues is
 * applied within the same tick. Other tests cover the pad's looks: skins, locks, layouts and the
 * auto-play switch. A second fixture builds a single skill button by hand to check cooldown, lock
 * and click without a battle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "battle/input/ActionType.h"
#include "battle/input/InputMappingDataManager.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "battle/templates/HeroRunData.h"
#include "config/ConfigTables.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/controls/ButtonAncientSkillView.h"
#include "dungeon/ui/controls/ButtonAutoPlayView.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/SkillChargeView.h"
#include "dungeon/ui/controls/DungeonControlComponents.h"
#include "dungeon/ui/controls/JoyStick.h"
#include "dungeon/ui/controls/UserButtonInputLayout.h"
#include "dungeon/ui/tutorial/TutAnchorTable.h"
#include "dungeon/ui/tutorial/TutAnchorView.h"
#include "battle/DungeonBlackBoardName.h"
#include "core/ApplicationHandler.h"
#include "core/BlackBoard.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/engine/PersistentFolder.h"
#include "support/platform/TempFolder.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/KeyboardPad.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/Widget.h"
#include "support/battle/AITriggerTestWorld.h"
#include "support/battle/TestHeroRunData.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "userdata/records/CharacterSkillData.h"
#include "support/core/LogCapture.h"
#include "support/platform/ui/UiTestScene.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using battle::ActionType;
using platform::engine::KeyCode;
using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

// The path of the pad's controls in the scene. It has to match the object names the fixture's
// constructor gives to the root and the two holders above the pad.
const std::string kPad = "UI_Camera1/DungeonInterfaceView/InputContainer/UserButtonInputLayout/";

// A file that cannot be opened yields an empty string and no error here; the failure then shows
// where the text is parsed.
std::string ReadPadFile(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped pad template on an 800x600 interface, driving the input
// system of a small battle whose hero (the AI world's monster, which has an
// AI component) the pad steers. Every request is recorded with the input
// tick that applies it.
class BattlePadTest : public ::testing::Test {
protected:
    // The defaulted comparison lets tests compare whole vectors of records, so action, tick and
    // order are checked in one step.
    struct Applied {
        int32_t tick;
        ActionType action;
        friend bool operator==(const Applied&, const Applied&) = default;
    };

    BattlePadTest() {
        // Atlases and component types come first: instantiating the template looks its components
        // up by type name and gives its sprites their atlases.
        atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
        platform::ui::RegisterUiComponents(ui.registry, atlases);
        RegisterDungeonControlComponents(ui.registry, atlases);
        RegisterTutAnchorComponents(ui.registry);
        auto parsed = platform::engine::SceneTemplate::Parse(
            UserButtonInputLayout::kTemplatePath,
            ReadPadFile("data/templates/GUIPrefabs/UserButtonInputController.json"));
        // An ASSERT cannot be used in a constructor, since it returns from the function, so this
        // records a failure and goes on.
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        // Where the battle interface puts the pad, so the shipped key paths reach it.
        ui.Root().SetName("UI_Camera1");
        // Tests address controls by path, and the path in kPad runs through these two objects.
        SceneObject& view = ui.scene.CreateObject("DungeonInterfaceView", &ui.Root());
        SceneObject& controls = ui.scene.CreateObject("InputContainer", &view);
        view.SetLayer(ui.Root().Layer());
        controls.SetLayer(ui.Root().Layer());
        // The holder spans the screen and the pad fills it, as the interface has them.
        controls.AddComponent<platform::ui::Widget>().SetAnchor(&ui.Root(), 0, 0, 0, 0);
        root = ui.scene.Instantiate(*parsed.Value(), &controls).Value();
        root->GetComponent<platform::ui::Widget>()->SetAnchor(&controls, 0, 0, 0, 0);
        pad = root->GetComponent<UserButtonInputLayout>();
        // As the battle's mediator would before the pad wakes.
        pad->services.resources = &resources;
        // The skill buttons are created through the resources service, so it has to be set before
        // this call.
        pad->InitButtonSkillView();
        pad->GetJoyStick()->events = &ui.events;

        // The battle's system manager takes ownership; `input` is a plain pointer that is valid as
        // long as battleWorld lives.
        input = &battleWorld.world.SystemManager().SetSystem(
            std::make_unique<battle::UniversalInputSystem>(frame, battleWorld.skills), core::GameLoopType::Update, 11);
        input->enableUpdate = true;
        pad->Connect(*input, &mapping, nullptr);
        // Runs when the input system enters a tick and notes what is waiting in its queue. A
        // record therefore carries the tick that applies the request, not the moment the pad
        // queued it.
        input->ListenOnEnterFrame([this](int32_t tick) {
            for (const auto& request : input->QueuedRequests()) applied.push_back({tick, request.actionType});
        });
        hero = battleWorld.monster;
        configs->MapConfig<config::HeroConfig>(ReadPadFile("data/config/HeroConfig.json"));
        configs->MapConfig<config::AncientEquipmentConfig>(ReadPadFile("data/config/AncientEquipmentConfig.json"));
        pad->services.heroConfig = configs->GetConfig<config::HeroConfig>();
        pad->services.ancientConfig = configs->GetConfig<config::AncientEquipmentConfig>();
        // Group 1 and sub id 1 are the first two parts of the skill ids in the tests: active skill
        // 1001 becomes 1_1_1001.
        runData.hero->groupId = 1;
        runData.hero->subId = 1;
        // The board holds a pointer to the fixture's run data, so a test can change runData and
        // call Init on the pad again to show the new skills.
        board.SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);
        pad->services.board = &board;
        Tick();  // the pad starts: its controls are wired
        applied.clear();
    }

    // The order matters: the pad queues in the scene's step and the battle applies in its own.
    // With the battle first, each press would be recorded one tick later.
    void Tick() {
        ui.scene.Update(kStep);
        ui.scene.LateUpdate(kStep);
        battleWorld.world.Update(kStep);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    // The driver is given Tick as its step, so a tap moves the battle along with the interface and
    // its press is applied during the tap.
    platform::ui::TestDriver Driver() {
        return platform::ui::TestDriver(ui.scene, ui.events, [this] { Tick(); });
    }
    // Filters the records and keeps the order in which they were applied. Naming an action twice
    // in the list would return its records twice.
    std::vector<Applied> Of(std::initializer_list<ActionType> actions) const {
        std::vector<Applied> kept;
        for (const Applied& entry : applied) {
            for (ActionType action : actions) {
                if (entry.action == action) kept.push_back(entry);
            }
        }
        return kept;
    }
    // A finger held on the joystick: down at its middle, then moved by
    // offsets in interface units (y up).
    // In the screen's bottom left corner.
    Vector2 StickMiddle() const { return *platform::ui::ScreenPointOf(ui.scene, pad->GetJoyStick()->Owner()); }
    // `first` puts finger 0 down and later calls move it; each call lasts one tick. A gesture has
    // to begin with `first` and end with Lift.
    void Finger(Vector2 offset, bool first = false) {
        touches.BeginTick();
        // Screen y grows downwards while the offsets count upwards, so y is subtracted: an offset
        // of (150, 1) is 150 to the right and 1 higher on the screen.
        const Vector2 at{StickMiddle().x + offset.x, StickMiddle().y - offset.y};
        if (first) {
            touches.TouchDown(0, at);
        } else {
            touches.TouchMove(0, at);
        }
        ui.events.Process(touches);
        Tick();
    }
    // The finger comes up over the stick's middle, wherever it was dragged to before.
    void Lift() {
        touches.BeginTick();
        touches.TouchUp(0, StickMiddle());
        ui.events.Process(touches);
        Tick();
    }

    // 0.02 seconds a tick, so 10 ticks are 0.2 seconds and 50 make one second.
    static constexpr float kStep = 0.02f;

    // The first member is built first and destroyed last, so the capture also covers what the
    // other members log while they are set up.
    test_support::LogCapture log;
    // The order of the members is part of the fixture. The asset store refers to the queue and the
    // resources to the store, and since destruction runs backwards, the scene with the pad goes
    // before the atlases, mapping, run data and board that the pad was pointed at.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::SynchronousResources resources{assets};
    platform::ui::AtlasLibrary atlases;
    test_support::AITriggerTestWorld battleWorld;
    battle::FrameCounter frame;
    battle::InputMappingDataManager mapping;
    // The reader given here returns no text for any table; the constructor maps the text of the
    // two tables it needs itself.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    battle::testing::TestHeroRunData runData;
    core::BlackBoard board;
    battle::UniversalInputSystem* input = nullptr;
    test_support::UiTestScene ui;
    SceneObject* root = nullptr;
    UserButtonInputLayout* pad = nullptr;
    core::Entity* hero = nullptr;
    platform::engine::Input touches;
    std::vector<Applied> applied;
};

// Every object the shipped template's controls name is there, and every
// sprite it draws is in its atlas.
TEST_F(BattlePadTest, TheShippedTemplateLinksEveryControl) {
    // The constructor has already instantiated and started the pad, so a warning logged during
    // either step shows up here.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
    EXPECT_NE(pad->btn_attack.Get(), nullptr);
    EXPECT_NE(pad->btn_jump.Get(), nullptr);
    EXPECT_NE(pad->btn_dash.Get(), nullptr);
    for (const auto& container : pad->skillContainers) EXPECT_NE(ButtonSkillView::In(container.Get()), nullptr);
    // Container 4 is the first of the two after the four skill slots, and it has to hold the
    // ancient kind of button, not the plain one.
    EXPECT_NE(dynamic_cast<ButtonAncientSkillView*>(ButtonSkillView::In(pad->skillContainers[4].Get())), nullptr);
    // Each skill button has a pip for every charge a skill can have.
    for (int32_t slot = 0; slot < 4; ++slot) {
        SceneObject* pips = pad->SkillButton(slot)->skillCharge.Get();
        ASSERT_NE(pips, nullptr);
        const auto& view = *pips->GetComponent<SkillChargeView>();
        EXPECT_NE(view.grid.Get(), nullptr);
        // The template carries four pips whatever the equipped skill; how many are shown is
        // settled later by InitCharge.
        EXPECT_EQ(view.charge.size(), 4u);
        for (const auto& pip : view.charge) EXPECT_NE(pip.Get(), nullptr);
    }
    const JoyStick& stick = *pad->GetJoyStick();
    EXPECT_NE(stick.target.Get(), nullptr);
    EXPECT_NE(stick.mbackground.Get(), nullptr);
    // Walks the whole tree below the pad with an explicit stack, so a sprite added to the template
    // at any depth is covered without being named here.
    std::vector<SceneObject*> open{root};
    while (!open.empty()) {
        SceneObject* at = open.back();
        open.pop_back();
        for (int i = 0; i < at->ChildCount(); ++i) open.push_back(at->GetChild(i));
        if (const auto* sprite = at->GetComponent<platform::ui::Sprite>()) {
            EXPECT_NE(sprite->Find(), nullptr) << at->Name() << ": " << sprite->spriteName;
        }
    }
}

// The first battle's pointers find the pad's controls: each control, once
// shown, is the anchor of its kind.
TEST_F(BattlePadTest, TheControlsAreTheAnchorsOfTheFirstBattlesPointers) {
    // Each kind of anchor with the name of the object expected for it. The ultimate button is the
    // object called Skill4.
    const std::pair<TutAnchorObject, const char*> anchors[] = {
        {TutAnchorObject::BTN_JOYSTICK, "JoyStick"},           {TutAnchorObject::BTN_ATTACK, "Attack"},
        {TutAnchorObject::BTN_DUNGEON_JUMP, "Jump"},           {TutAnchorObject::BTN_DUNGEON_DASH, "Dash"},
        {TutAnchorObject::BTN_DUNGEON_SKILL, "Skill1"},        {TutAnchorObject::BTN_DUNGEON_SKILL_ULTIMATE, "Skill4"},
    };
    // The table is shared by the whole process. Emptying it first means an anchor left by an
    // earlier test cannot satisfy the checks, and the loop below empties it again so that no
    // handle to this scene stays behind.
    for (const auto& [kind, name] : anchors) TutAnchorTable::Set(kind, {});
    pad->ShowButtonJump();
    pad->ShowButtonDash();
    pad->ShowButtonSkill({ButtonSkillType::Skill1, ButtonSkillType::Ultimate});
    // Gives the controls that were just shown time to enter themselves in the table.
    Ticks(2);
    for (const auto& [kind, name] : anchors) {
        SceneObject* anchor = TutAnchorTable::Get(kind);
        ASSERT_NE(anchor, nullptr) << name;
        EXPECT_EQ(anchor->Name(), name);
        EXPECT_EQ(anchor->Parent(), root) << name;
        TutAnchorTable::Set(kind, {});
    }
}

TEST_F(BattlePadTest, NothingIsQueuedBeforeTheHeroSpawns) {
    platform::ui::TestDriver driver = Driver();
    // The taps succeed, as the controls are shown and take the touch; it is the pad that queues
    // nothing without a hero.
    EXPECT_TRUE(driver.Tap(kPad + "Jump"));
    EXPECT_TRUE(driver.Tap(kPad + "Skill1/ButtonSkillView"));
    // Longer than the slowest automatic release, the dash's 10 ticks, so a late release would be
    // recorded as well.
    Ticks(12);
    EXPECT_TRUE(applied.empty());
}

// Each control's press and the tick its release lands, relative to the
// tick that applies the press.
TEST_F(BattlePadTest, EachControlQueuesItsActionAndReleasesItselfOnItsTick) {
    // `releaseAfter` counts ticks from the press. For the dash, a press applied at tick 40 has to
    // be followed by a release at tick 50.
    struct Case {
        const char* control;
        ActionType press;
        ActionType release;
        int releaseAfter;
    };
    const Case cases[] = {
        {"Jump", ActionType::JUMP, ActionType::JUMP_RELEASE, 1},
        {"Dash", ActionType::DASH, ActionType::DASH_RELEASE, 10},
        {"Skill1/ButtonSkillView", ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE, 2},
        {"Skill2/ButtonSkillView", ActionType::CAST_SKILL2, ActionType::CAST_SKILL2_RELEASE, 2},
        {"Skill3/ButtonSkillView", ActionType::CAST_SKILL3, ActionType::CAST_SKILL_3_RELEASE, 2},
        {"Skill4/ButtonSkillView", ActionType::CAST_SKILL4, ActionType::CAST_SKILL_4_RELEASE, 2},
        {"Ancient1/ButtonAncientSkillView", ActionType::CAST_SKILL_ANCIENT_1, ActionType::CAST_SKILL_ANCIENT_1_RELEASE, 2},
        {"Ancient2/ButtonAncientSkillView", ActionType::CAST_SKILL_ANCIENT_2, ActionType::CAST_SKILL_ANCIENT_2_RELEASE, 2},
    };
    pad->OnSpawnMainCharacter(hero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        applied.clear();
        // The press lands with the tick the tap runs; the finger lifts after it.
        EXPECT_TRUE(Driver().Tap(kPad + c.control));
        // Twelve ticks outlast the longest delay of 10, so a second release would also be caught
        // by the comparison.
        Ticks(12);
        const auto presses = Of({c.press});
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(Of({c.release}), (std::vector<Applied>{{presses[0].tick + c.releaseAfter, c.release}}));
        // Nothing may stay scheduled, or a leftover release would land among the records of the
        // next case.
        EXPECT_EQ(pad->PendingReleaseCount(), 0u);
    }
}

TEST_F(BattlePadTest, AttackIsHeldUntilTheFingerLiftsAndFollowsTheRunMapping) {
    mapping.SetMain(*hero);
    // Maps the main hero's attack to CAST_SKILL5. The button then has to queue that action, and
    // its release has to be the matching one, not the release of a plain attack.
    mapping.SetInputAttack(*hero, ActionType::CAST_SKILL5);
    pad->OnSpawnMainCharacter(hero);
    // The middle of the 800x600 screen plus 300 to the right and 190 down, which is (700, 490), a
    // point on the attack button.
    const Vector2 attack{400.0f + 300.0f, 300.0f + 190.0f};
    touches.BeginTick();
    touches.TouchDown(0, attack);
    ui.events.Process(touches);
    // One record after 20 ticks of holding shows that the attack neither repeats nor releases
    // itself while the finger is down.
    Ticks(20);
    EXPECT_EQ(Of({ActionType::CAST_SKILL5, ActionType::CAST_SKILL_5_RELEASE}).size(), 1u);
    touches.BeginTick();
    touches.TouchUp(0, attack);
    ui.events.Process(touches);
    Tick();
    const auto both = Of({ActionType::CAST_SKILL5, ActionType::CAST_SKILL_5_RELEASE});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].action, ActionType::CAST_SKILL_5_RELEASE);
    // The press is applied in the first of the 20 held ticks and the release in the tick after the
    // last, which makes the difference exactly 20.
    EXPECT_EQ(both[1].tick - both[0].tick, 20);
}

TEST_F(BattlePadTest, AHeldStickRunsTheHeroWithItsAIHeldOffUntilTheThumbLifts) {
    // Both starting states are needed: a release that simply switched the AI on would pass the
    // first round and fail the second.
    for (const bool aiWasOn : {true, false}) {
        SCOPED_TRACE(aiWasOn);
        applied.clear();
        battleWorld.ai->SetEnable(aiWasOn);
        pad->OnSpawnMainCharacter(hero);
        Finger({0.0f, 0.0f}, true);
        // The 1 upwards matters: a stick moved exactly along its horizontal line raises no drag
        // event, and the hero would not run.
        Finger({150.0f, 1.0f});
        Ticks(3);
        // The AI is held off by the drag. The last part of this test shows that a touch without a
        // move does not change it.
        EXPECT_FALSE(battleWorld.ai->Enable());
        EXPECT_TRUE(pad->IsRightDirectionHeld());
        // One move a frame while held, even without the finger moving.
        EXPECT_GE(Of({ActionType::JOYSTICK_MOVE}).size(), 4u);
        Lift();
        Tick();
        // The state from before the drag comes back, be it on or off.
        EXPECT_EQ(battleWorld.ai->Enable(), aiWasOn);
        EXPECT_EQ(Of({ActionType::JOYSTICK_END}).size(), 1u);
        EXPECT_FALSE(pad->IsRightDirectionHeld());
    }
    // A touch that lifts before any move leaves the AI as it is.
    battleWorld.ai->SetEnable(true);
    Finger({0.0f, 0.0f}, true);
    Lift();
    EXPECT_TRUE(battleWorld.ai->Enable());
}

TEST_F(BattlePadTest, TheDirectionFollowsTheLastHorizontalChangeAboveTheThreshold) {
    // Starts from 0.8 to the right. Going back to 0.65 is a change of -0.15 and turns the
    // direction left although the stick is still right of its centre; going to 0.75 is a change of
    // -0.05, too small to turn it.
    struct Case {
        float to;
        bool turnsLeft;
    };
    for (const Case c : {Case{0.65f, true}, Case{0.75f, false}}) {
        SCOPED_TRACE(c.to);
        pad->OnSpawnMainCharacter(hero);
        pad->OnJoyStickDrag({0.8f, 0.01f});
        ASSERT_TRUE(pad->IsRightDirectionHeld());
        pad->OnJoyStickDrag({c.to, 0.01f});
        EXPECT_EQ(pad->IsLeftDirectionHeld(), c.turnsLeft);
        EXPECT_EQ(pad->IsRightDirectionHeld(), !c.turnsLeft);
        // Ends the held direction, so the second case starts from a released stick.
        pad->RunInputRelease();
    }
    // Within 0.1 of the centre nothing is held and nothing queued.
    Tick();
    applied.clear();
    // The y of 0.3 shows that the distance from the centre is judged by x alone; 0.1 itself still
    // counts as within it.
    pad->OnJoyStickDrag({0.1f, 0.3f});
    pad->OnJoyStickDrag({-0.05f, 0.3f});
    Tick();
    EXPECT_TRUE(Of({ActionType::JOYSTICK_MOVE}).empty());
}

TEST_F(BattlePadTest, TheThumbStaysWithinItsRadiusAndSpringsBackAfterTheFinishEvent) {
    JoyStick& stick = *pad->GetJoyStick();
    std::vector<Vector2> drags;
    std::vector<std::string> order;
    stick.onDragDelegate.Add([&](Vector2 at) { drags.push_back(at); });
    // Notes where the thumb is at the moment the finish event runs, which tells whether the event
    // comes before or after the thumb starts home.
    stick.onFinishDelegate.Add([&] {
        order.push_back(stick.target.Get()->GetTransform().LocalPosition().x > 0.0f ? "finish, thumb out"
                                                                                    : "finish, thumb home");
    });
    Finger({0.0f, 0.0f}, true);
    // 150 units are beyond the stick's radius, so the position is clamped to 1.
    Finger({150.0f, 0.0f});
    // On the base's horizontal line: on the rim, but no drag event.
    EXPECT_FLOAT_EQ(stick.joyStickPosX, 1.0f);
    EXPECT_FLOAT_EQ(stick.joyStickPosY, 0.0f);
    EXPECT_TRUE(drags.empty());
    // Moves the thumb 0.01 off the horizontal line, which is enough for a drag event. The reported
    // vector still has length 1, as the thumb stays on the rim.
    stick.DragTo(stick.target.Get()->GetTransform().Position() + Vector3{0.0f, 0.0001f * 100.0f, 0.0f});
    Tick();
    ASSERT_FALSE(drags.empty());
    EXPECT_NEAR(std::hypot(drags.back().x, drags.back().y), 1.0f, 1e-4f);

    Lift();
    EXPECT_EQ(order, (std::vector<std::string>{"finish, thumb out"}));
    // 200 ticks are 4 seconds, ample for the thumb to come to rest.
    Ticks(200);
    EXPECT_FALSE(stick.IsSpringingBack());
    EXPECT_EQ(stick.joyStickPosX, 0.0f);
    EXPECT_EQ(stick.joyStickPosY, 0.0f);
    // Compared exactly: at the end the thumb is set onto the base's position and not left merely
    // close to it.
    EXPECT_EQ(stick.target.Get()->GetTransform().LocalPosition(), stick.mbackground.Get()->GetTransform().LocalPosition());
    // The snap distance measured at the first release is kept for later ones.
    const float threshold = stick.SnapThreshold();
    EXPECT_NEAR(threshold, 0.1f, 1e-4f);
    Finger({0.0f, 0.0f}, true);
    // A shorter pull than the first, so a threshold measured anew at this release would come out
    // different.
    Finger({40.0f, 0.0f});
    Lift();
    EXPECT_EQ(stick.SnapThreshold(), threshold);
}

TEST_F(BattlePadTest, HiddenControlsTakeNoTouchesAndTheStopForcesTheDragToFinish) {
    pad->OnSpawnMainCharacter(hero);
    pad->HideAllButton(true);
    // Tap returns false when the control cannot be touched; after ShowButtonJump the same call
    // succeeds.
    EXPECT_FALSE(Driver().Tap(kPad + "Jump"));
    pad->ShowButtonJump();
    EXPECT_TRUE(Driver().Tap(kPad + "Jump"));
    // Of the skill controls, those named in the list appear: Skill2 is shown while Skill1 stays
    // hidden.
    pad->ShowButtonSkill({ButtonSkillType::Skill2, ButtonSkillType::Ancient1});
    const platform::ui::TestDriver driver = Driver();
    EXPECT_FALSE(driver.IsShown(kPad + "Skill1"));
    EXPECT_TRUE(driver.IsShown(kPad + "Skill2"));
    EXPECT_TRUE(driver.IsShown(kPad + "Ancient1"));

    // With this argument the stick still takes the finger, which the rest of the test needs.
    pad->HideAllButton(false);
    Finger({0.0f, 0.0f}, true);
    Finger({-80.0f, 5.0f});
    Tick();
    // The finger is still down. The stop has to end the drag by itself, so the end request is
    // queued and the stick no longer counts as pressed although no lift ever came.
    pad->StopMoveJoyStick();
    EXPECT_EQ(Of({ActionType::JOYSTICK_END}).size(), 0u);  // queued, applied at the next tick
    Tick();
    EXPECT_EQ(Of({ActionType::JOYSTICK_END}).size(), 1u);
    EXPECT_FALSE(pad->GetJoyStick()->IsPressed());
}

// The arcane form covers jump, skills 2-4 and both ancients; attack and
// dash stay usable; going back removes every cover and restores the icons.
TEST_F(BattlePadTest, TheArcaneFormReSkinsAndLocksUntilTheHeroReturns) {
    pad->OnSpawnMainCharacter(hero);
    auto* attackIcon = root->FindChild("Attack")->FindChild("Icon")->GetComponent<platform::ui::Sprite>();
    // Sprite and width are kept from before the change, as going back has to restore both.
    const std::string attackSprite = attackIcon->spriteName;
    const float attackWidth = attackIcon->width;

    ButtonSkillView& skill1 = *pad->SkillButton(0);
    // Init has to run again for the pad to take up the changed run data.
    runData.actives = {1001};
    pad->Init();
    ASSERT_EQ(skill1.skillId, "1_1_1001");

    pad->ChangeToArcaneForm(battleWorld.hero);  // another fighter: ignored
    EXPECT_EQ(attackIcon->spriteName, attackSprite);
    pad->ChangeToArcaneForm(hero);
    EXPECT_EQ(attackIcon->spriteName, "skill_3_2_1001");
    EXPECT_EQ(attackIcon->atlas->Name(), "AtlasSkillIcon");
    EXPECT_EQ(attackIcon->width, 110.0f);
    EXPECT_EQ(skill1.Icon()->spriteName, "skill_3_2_1002");
    // Skill 1 now counts the channel's cooldown.
    EXPECT_EQ(skill1.skillId, "3_2_1002");

    platform::ui::TestDriver driver = Driver();
    struct Case {
        // `covered` tells whether the control gets a child named clone, which lies over it and
        // takes its touches.
        const char* control;
        bool covered;
    };
    for (const Case c : {Case{"Attack", false}, Case{"Dash", false}, Case{"Jump", true}, Case{"Skill1", false},
                         Case{"Skill2", true}, Case{"Skill3", true}, Case{"Skill4", true}, Case{"Ancient1", true},
                         Case{"Ancient2", true}}) {
        SCOPED_TRACE(c.control);
        const std::string path = kPad + c.control;
        EXPECT_EQ(root->FindChild(c.control)->FindChild("clone") != nullptr, c.covered);
        driver.Tap(path);
        // Tapping a covered control hits the cover and not the button beneath, and this is what
        // locks it.
        EXPECT_EQ(ui.events.LastHit()->Name() == "clone", c.covered);
    }
    applied.clear();
    driver.Tap(kPad + "Jump");
    Ticks(3);
    EXPECT_TRUE(Of({ActionType::JUMP}).empty());

    pad->BackToNormalForm(hero);
    // Destroyed objects leave the scene when they are flushed. Without this call the covers could
    // still be found below.
    ui.scene.FlushDestroyed();
    for (const char* control : {"Jump", "Skill2", "Skill3", "Skill4", "Ancient1", "Ancient2"}) {
        EXPECT_EQ(root->FindChild(control)->FindChild("clone"), nullptr) << control;
    }
    EXPECT_EQ(attackIcon->spriteName, attackSprite);
    EXPECT_EQ(attackIcon->width, attackWidth);
    // Skill 1 gets back both its id and its icon, so its cooldown follows the hero's own skill
    // again.
    EXPECT_EQ(skill1.skillId, "1_1_1001");
    EXPECT_EQ(skill1.Icon()->spriteName, "skill_1_1_1001");
}

// The skill buttons show the hero's equipped skills in slot order; a slot
// without one is locked and names the level that opens the hero's default
// skill of that slot (the seventh skill for the ultimate); the ancient
// buttons show the equipped relic skills.
TEST_F(BattlePadTest, TheButtonsShowTheEquippedSkillsAndLockTheRest) {
    // Each case gives the equipped skills and relics and what the six buttons then show: four
    // skill slots followed by two ancient ones.
    struct Case {
        const char* what;
        std::vector<int32_t> actives;
        std::vector<config::ChargedAncientSkill> ancients;
        // Per button: the skill id shown, or "LV.<n>" / "" for a lock.
        std::vector<std::string> shown;
    };
    const std::string lv = av::LocalizationText::LV() + ".";
    // In the last case 4242 has no row in the hero's config, so its slot is locked like an empty
    // one and names level 3. The two numbers of a relic skill are its id and its charge count;
    // 7000 is shown as 0_0_7000.
    const Case cases[] = {
        {"three skills, one relic", {1001, 1003, 1005}, {config::ChargedAncientSkill(7000, 1)},
         {"1_1_1001", "1_1_1003", "1_1_1005", lv + "30", "0_0_7000", ""}},
        {"nothing equipped", {}, {}, {lv + "1", lv + "3", lv + "5", lv + "30", "", ""}},
        {"a skill without a row", {1001, 4242}, {config::ChargedAncientSkill(7000, 1), config::ChargedAncientSkill(7005, 2)},
         {"1_1_1001", lv + "3", lv + "5", lv + "30", "0_0_7000", "0_0_7005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runData.actives = c.actives;
        runData.ancients = c.ancients;
        pad->Init();
        for (int32_t slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(slot);
            ButtonSkillView& button = *pad->SkillButton(slot);
            SceneObject* level = button.lb_level.Get();
            const std::string& expected = c.shown[static_cast<std::size_t>(slot)];
            // The expected text tells the two states apart: an empty text or one that starts with
            // the level prefix means a lock, anything else is a skill id.
            const bool locked = expected.empty() || expected.starts_with(lv);
            ASSERT_EQ(button.isLock, locked);
            if (!locked) {
                EXPECT_EQ(button.skillId, expected);
                EXPECT_EQ(button.Icon()->spriteName, "skill_" + expected);
                EXPECT_NE(button.Icon()->Find(), nullptr) << "the icon is in its atlas";
                continue;
            }
            EXPECT_EQ(button.Icon()->spriteName, "btn_circle_noneSelect");
            EXPECT_EQ(button.Icon()->atlas->Name(), "AtlasElement");
            // A button need not have a level label. Where there is one, it is hidden for an empty
            // ancient slot, which has no level to name.
            if (level == nullptr) continue;
            EXPECT_EQ(level->ActiveSelf(), !expected.empty());
            if (!expected.empty()) {
                EXPECT_EQ(level->GetComponent<platform::ui::Label>()->text, expected);
            }
        }
    }
}

// The arcane-form hero's skill 1 is held to channel: down queues the cast
// once until an up queues its release; nothing releases it by itself.
TEST_F(BattlePadTest, TheArcaneHerosFirstSkillWorksAsHoldToChannel) {
    // The hero is given a model named 3_2_Prefab before he spawns, and the pad then takes him for
    // the arcane one.
    SceneObject& model = ui.scene.CreateObject("3_2_Prefab");
    ui.scene.CreateObject(battle::CharacterObjectCaching::HEAD_PIVOT, &model);
    hero->AddComponent(battle::CachingComponent(battle::CharacterObjectCaching::On(model)));
    pad->OnSpawnMainCharacter(hero);
    ASSERT_TRUE(pad->IsChar3Arcane());
    ButtonSkillView& skill1 = *ButtonSkillView::In(root->FindChild("Skill1"));

    skill1.OnUiPress(true);
    skill1.OnUiPress(true);  // still down: ignored
    // Five ticks are more than the 2 after which another hero's skill button releases itself, so a
    // single record shows that the cast is held.
    Ticks(5);
    EXPECT_EQ(Of({ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE}),
              (std::vector<Applied>{{applied.front().tick, ActionType::CAST_SKILL1}}));
    // The release and the new press fall between two ticks, so both are applied in the next one.
    // Their order has to survive in the queue: cast, release, cast.
    skill1.OnUiPress(false);
    skill1.OnUiPress(true);
    Tick();
    const auto channel = Of({ActionType::CAST_SKILL1, ActionType::CAST_SKILL1_RELEASE});
    ASSERT_EQ(channel.size(), 3u);
    EXPECT_EQ(channel[1].action, ActionType::CAST_SKILL1_RELEASE);
    EXPECT_EQ(channel[2].action, ActionType::CAST_SKILL1);
    EXPECT_EQ(pad->PendingReleaseCount(), 0u);
}

// Keys through the shipped bindings and the mouse (finger 0) reach the
// input queue the way a finger does.
TEST_F(BattlePadTest, KeysAndTheMouseQueueWhatTouchesQueue) {
    pad->OnSpawnMainCharacter(hero);
    platform::ui::KeyboardPad keys(ui.scene, ui.events,
                                   platform::ui::KeyBindings::Load(std::filesystem::path(GAME_SOURCE_DIR) / "data" /
                                                                   "ui" / "keybindings.json"));
    platform::engine::Input keyboard;
    // Applies a set of key changes and runs one tick. Keys keep their state between calls, so an
    // empty list means one more tick with the same keys held.
    const auto Press = [&](std::vector<std::pair<KeyCode, bool>> changes) {
        keyboard.BeginTick();
        for (const auto& [key, down] : changes) keyboard.SetKey(key, down);
        ui.events.Process(keyboard);
        keys.Process(keyboard);
        Tick();
    };
    struct Case {
        KeyCode key;
        ActionType action;
    };
    for (const Case c : {Case{KeyCode::J, ActionType::ATTACK}, Case{KeyCode::K, ActionType::JUMP},
                         Case{KeyCode::L, ActionType::DASH}, Case{KeyCode::U, ActionType::CAST_SKILL1},
                         Case{KeyCode::I, ActionType::CAST_SKILL2}, Case{KeyCode::O, ActionType::CAST_SKILL3},
                         Case{KeyCode::H, ActionType::CAST_SKILL4}, Case{KeyCode::N, ActionType::CAST_SKILL_ANCIENT_1},
                         Case{KeyCode::M, ActionType::CAST_SKILL_ANCIENT_2}}) {
        applied.clear();
        // Down and up take a tick each, as with a finger, and the action still has to be queued
        // once.
        Press({{c.key, true}});
        Press({{c.key, false}});
        EXPECT_EQ(Of({c.action}).size(), 1u) << static_cast<int>(c.key);
    }

    // The move keys drag the stick sideways with the small lift, so it runs.
    applied.clear();
    // The arrow stays down for three ticks, which gives the stick time to be pressed, dragged and
    // read as a held direction.
    Press({{KeyCode::LeftArrow, true}});
    Press({});
    Press({});
    EXPECT_TRUE(pad->IsLeftDirectionHeld());
    EXPECT_FALSE(Of({ActionType::JOYSTICK_MOVE}).empty());
    Press({{KeyCode::LeftArrow, false}});
    Tick();
    EXPECT_EQ(Of({ActionType::JOYSTICK_END}).size(), 1u);

    // The mouse is finger 0.
    applied.clear();
    EXPECT_TRUE(Driver().Tap(kPad + "Jump"));
    Tick();
    EXPECT_EQ(Of({ActionType::JUMP}).size(), 1u);
}

// The auto-play switch turns the hero's computer control over; while it is
// on the screen never sleeps, and the time-out the device had comes back
// when it goes off, when the game goes to the background and when the
// switch goes.
TEST_F(BattlePadTest, TheAutoPlaySwitchTurnsTheAIOverAndGivesTheSleepTimeOutBack) {
    test_support::TempFolder temp;
    auto folder = platform::engine::PersistentFolder::Open(temp.Path()).Value();
    auto device = platform::engine::Device::Open(*folder).Value();
    // Set before the switch is connected: 30 is the time-out that has to come back each time the
    // switch lets go.
    device->SetSleepTimeout(30);
    core::ApplicationHandler application;
    // A separate board that hides the fixture's; it holds just the main character, whose AI the
    // switch reads.
    core::BlackBoard board;
    board.SetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER, hero);
    SetEnableAISignal setEnableAi;
    std::vector<bool> dispatched;
    // Stands in for the part of the game that answers the signal. The switch only dispatches it,
    // so without this listener the AI would not change.
    setEnableAi.AddListener([&](bool on) {
        dispatched.push_back(on);
        battleWorld.ai->SetEnable(on);
    });
    battleWorld.ai->SetEnable(false);
    auto& autoPlay = *pad->btn_autoPlay.Get()->GetComponent<ButtonAutoPlayView>();
    autoPlay.Connect(board, setEnableAi, *device);
    EXPECT_FALSE(autoPlay.IsEffectShown());

    struct Step {
        const char* what;
        bool aiOn;
        int sleepTimeout;
    };
    platform::ui::TestDriver tapper = Driver();
    for (const Step step : {Step{"first tap", true, platform::engine::Device::kNeverSleep}, Step{"second tap", false, 30},
                            Step{"third tap", true, platform::engine::Device::kNeverSleep}}) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(tapper.Tap(kPad + "AutoPlay"));
        EXPECT_EQ(battleWorld.ai->Enable(), step.aiOn);
        EXPECT_EQ(autoPlay.IsEffectShown(), step.aiOn);
        EXPECT_EQ(device->SleepTimeout(), step.sleepTimeout);
    }
    EXPECT_EQ(dispatched, (std::vector<bool>{true, false, true}));
    // The third tap left the switch on, so pausing has something to give back. The handler was not
    // passed to Connect, yet its pause reaches the switch.
    application.OnPause();
    EXPECT_EQ(device->SleepTimeout(), 30);
    // The pause has already put 30 back. Without this line the check after the switch is destroyed
    // would hold whether or not the switch restored anything.
    device->SetSleepTimeout(platform::engine::Device::kNeverSleep);
    SceneObject::Destroy(autoPlay.Owner());
    ui.scene.FlushDestroyed();
    EXPECT_EQ(device->SleepTimeout(), 30);
}

// The hero's chosen layout places every control where that layout's
// template puts its counterpart, at its counterpart's scale; a hero without
// a choice gets layout 2, an id no layout has the first one.
TEST_F(BattlePadTest, TheControlsTakeThePlacesOfTheHerosControllerLayout) {
    runData.hero->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    // Each control of the pad with the name of its counterpart in the layout templates.
    const std::pair<const char*, const char*> pairs[] = {
        {"Jump", "btn_jump"},           {"Dash", "btn_dash"},
        {"Attack", "btn_attack"},       {"Skill1", "container_skill1"},
        {"Skill2", "container_skill2"}, {"Skill3", "container_skill3"},
        {"Skill4", "container_skill_ultimate"}, {"Ancient1", "container_ancient1"},
        {"Ancient2", "container_ancient2"}};
    auto& jumpArea = *root->FindChild("Jump")->GetComponent<platform::ui::TouchArea>();
    // The layout id the hero has chosen and the one that has to be used: 0 means no choice and
    // gives 2, and the unknown 99 falls back to 1.
    for (const auto& [chosen, used] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{4, 4}, std::pair{99, 1}}) {
        SCOPED_TRACE(chosen);
        runData.hero->GetCharacterSkillData()->controllerLayoutId = chosen;
        // The size of the jump button's touch area on screen, taken before the layout changes its
        // scale. The area has to be resized against the scale: one 100 wide at scale 1 must become
        // 125 wide at scale 0.8.
        const float jumpScreenSize = jumpArea.size.x * root->FindChild("Jump")->GetTransform().LocalScale().x;
        pad->LoadButtonTemplate();
        const platform::json::Json layout = platform::json::Parse(ReadPadFile(
            "data/templates/GUIPrefabs/ControllerLayouts/ControllerLayout" + std::to_string(used) + ".json"));
        for (const auto& [control, part] : pairs) {
            SCOPED_TRACE(control);
            const platform::json::Json* placed = nullptr;
            for (const auto& child : layout["children"]) {
                if (child["name"] == part) placed = &child;
            }
            ASSERT_NE(placed, nullptr);
            const platform::engine::Transform& at = root->FindChild(control)->GetTransform();
            // Exact comparison is right here, since both values are read from the same number in
            // the layout file.
            EXPECT_EQ(at.LocalPosition().x, (*placed)["position"][0].get<float>());
            EXPECT_EQ(at.LocalPosition().y, (*placed)["position"][1].get<float>());
            EXPECT_EQ(at.LocalScale().x, (*placed)["scale"][0].get<float>());
        }
        EXPECT_FLOAT_EQ(jumpArea.size.x * root->FindChild("Jump")->GetTransform().LocalScale().x, jumpScreenSize);
    }
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
}

// One skill button with its parts wired by hand and no pad or battle behind it. Tests call the
// button directly and read which parts are active and how often OnClick was raised.
class SkillButtonTest : public ::testing::Test {
protected:
    SkillButtonTest() {
        SceneObject& object = ui.AddButton("Skill", {0.0f, 0.0f}, {96.0f, 96.0f});
        for (const char* part : {"Cooldown", "Countdown", "Level", "Fx", "Lock"}) {
            SceneObject& child = ui.scene.CreateObject(part, &object);
            // These two parts show text; for the others it is enough that the object can be
            // switched on and off.
            if (std::string_view(part) == "Countdown" || std::string_view(part) == "Level") {
                child.AddComponent<platform::ui::Label>();
            }
        }
        button = &object.AddComponent<ButtonSkillView>();
        button->wg_cooldown = object.FindChild("Cooldown")->Handle();
        button->lb_cooldown = object.FindChild("Countdown")->Handle();
        button->lb_level = object.FindChild("Level")->Handle();
        button->wg_lock = object.FindChild("Lock")->Handle();
        button->fx = object.FindChild("Fx")->Handle();
        button->OnClick.Add([this] { ++clicks; });
        // The level a locked button has to name, shown as LV.10 in the last test.
        stat.unlockLevel = 10;
    }
    // Looks at the part's own active flag, not at whether the objects above it are active.
    bool Shown(const char* part) const { return button->Owner().FindChild(part)->ActiveSelf(); }

    test_support::UiTestScene ui;
    ButtonSkillView* button = nullptr;
    config::CharacterActiveSkillStat stat;
    int clicks = 0;
};

TEST_F(SkillButtonTest, ChargePipsFillUpToTheRefillingChargeAndAncientUsesShowInBold) {
    SceneObject& pips = ui.scene.CreateObject("Pips", &button->Owner());
    auto& view = pips.AddComponent<SkillChargeView>();
    for (int i = 0; i < 4; ++i) {
        SceneObject& pip = ui.scene.CreateObject("Pip" + std::to_string(i), &pips);
        pip.AddComponent<platform::ui::Sprite>();
        view.charge.push_back(pip.Handle());
    }
    // Reads each pip's fill amount, with -1 for a pip that is switched off, so one comparison
    // covers both.
    const auto Fills = [&] {
        std::vector<float> fills;
        for (const auto& pip : view.charge) {
            fills.push_back(pip.Get()->ActiveSelf() ? pip.Get()->GetComponent<platform::ui::Sprite>()->fillAmount : -1.0f);
        }
        return fills;
    };
    view.InitCharge(3);
    EXPECT_EQ(Fills(), (std::vector<float>{1.0f, 1.0f, 1.0f, -1.0f}));
    // Two charges are ready and a quarter of the refill is still to go, so the third pip stands at
    // 1 - 0.25 = 0.75. With none ready and the whole refill to go, the first pip is at 0.
    view.UpdateCurrentCharge(2, 0.25f);
    EXPECT_EQ(Fills(), (std::vector<float>{1.0f, 1.0f, 0.75f, -1.0f}));
    view.UpdateCurrentCharge(0, 1.0f);
    EXPECT_EQ(Fills(), (std::vector<float>{0.0f, 0.0f, 0.0f, -1.0f}));

    SceneObject& badge = ui.scene.CreateObject("Badge");
    auto& uses = badge.AddComponent<AncientSkillChargeView>();
    uses.container = badge.Handle();
    uses.lbChargeCount = badge.Handle();
    badge.AddComponent<platform::ui::Label>();
    uses.UpdateData(0, 1);
    EXPECT_EQ(badge.GetComponent<platform::ui::Label>()->text, "[b]1[-]");
    uses.Hide();
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST(SkillCountdownTextTest, WholeSecondsFromOneUpAndOneDecimalBelowBothCut) {
    // Values are cut, so 2.99 reads 2 and 0.35 reads 0.3. The case 0.7 guards the arithmetic: the
    // nearest float lies slightly below 0.7, and ten times it in double precision would be cut to
    // 6.
    const std::pair<float, const char*> cases[] = {
        {12.9f, "12"}, {3.0f, "3"}, {2.99f, "2"}, {1.0f, "1"}, {0.999f, "0.9"},
        {0.7f, "0.7"}, {0.35f, "0.3"}, {0.1f, "0.1"}, {0.09f, "0.0"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatSkillCountdown(seconds), text) << seconds;
}

TEST_F(SkillButtonTest, TheCountdownShowsWhileCoolingAndTheEndEffectPlaysOnce) {
    button->Init(stat, "1_1_1");
    for (const float cd : {3.0f, 2.0f, 1.0f, 0.9f, 0.1f}) {
        button->ShowCooldown(cd);
        EXPECT_EQ(button->Owner().FindChild("Countdown")->GetComponent<platform::ui::Label>()->text,
                  FormatSkillCountdown(cd));
        EXPECT_TRUE(Shown("Cooldown"));
    }
    // The first call ends the cooldown and plays the effect. The second finds the button already
    // ready and must not play it again.
    button->ShowCooldown(0.0f);
    button->ShowCooldown(0.0f);
    EXPECT_FALSE(Shown("Cooldown"));
    EXPECT_FALSE(Shown("Countdown"));
    EXPECT_EQ(button->FxPlayCount(), 1);
    EXPECT_TRUE(Shown("Fx"));
}

TEST_F(SkillButtonTest, ATouchFiresOnlyOffCooldownAndUnlocked) {
    button->Init(stat, "1_1_1");
    button->ShowCooldown(2.0f);
    // The tap does land on the button; the cooldown stops the click and not the touch.
    EXPECT_TRUE(platform::ui::TestDriver(ui.scene, ui.events).Tap("UI/Skill"));
    EXPECT_EQ(clicks, 0);
    button->ShowCooldown(0.0f);
    button->OnUiPress(true);
    button->OnUiPress(false);  // releases are ignored
    EXPECT_EQ(clicks, 1);
    button->Lock(stat);
    // The cooldown is over by now, so it is the lock alone that keeps the count at 1.
    button->OnUiPress(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_TRUE(Shown("Level"));
    EXPECT_EQ(button->Owner().FindChild("Level")->GetComponent<platform::ui::Label>()->text,
              av::LocalizationText::LV() + ".10");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
