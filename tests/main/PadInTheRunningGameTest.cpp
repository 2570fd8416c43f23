#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/input/ActionType.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "main/game/GameRun.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Window.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "support/app/BattleScreenReading.h"
#include "support/platform/TempFolder.h"
#include "userdata/SkillEquippedData.h"

namespace GAME_FILE_LOCAL {

using battle::ActionType;
using Keys = battle::DungeonBlackBoardName;

const std::string kPadBelowCamera = "DungeonInterfaceView/InputContainer/UserButtonInputLayout/";
const std::string kPad = "UI_Camera1/" + kPadBelowCamera;

// What the hero did in a headless run of the game: how far it went to the
// right after the run started, and the moves and attacks queued for it.
struct HeroWatch {
    std::optional<float> startX;
    float lastX = 0.0f;
    int moves = 0;
    int attacks = 0;
    int casts = 0;
    // Skills put in the hero's loadout as soon as the battle scene is bound,
    // before the hero and the pad are made.
    std::vector<int32_t> equip;
    bool equippedBeforeTheHero = false;
    // The countdowns skill button 1 showed, each once, in order.
    std::vector<std::string> countdowns;
    bool listening = false;

    void AfterFrame(platform::engine::Scene& scene) {
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view != nullptr ? view->GetContext() : nullptr;
        const auto board = context != nullptr ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
        if (!board) return;
        auto* hero = board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
        if (auto* run = board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME);
            run != nullptr && !equip.empty()) {
            equippedBeforeTheHero = hero == nullptr;
            run->GetSkillEquippedData(*run->MainCharacterData()).GetListActiveSkillEquipped() = equip;
            equip.clear();
        }
        auto* world = board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
        if (hero == nullptr || world == nullptr) return;
        auto* input = world->SystemManager().GetSystem<battle::UniversalInputSystem>();
        if (input == nullptr) return;
        if (!listening) {
            listening = true;
            const int32_t heroId = hero->Id();
            input->ListenOnEnterFrame([this, input, heroId](int32_t) {
                for (const auto& request : input->QueuedRequests()) {
                    if (request.entityId != heroId) continue;
                    if (request.actionType == ActionType::JOYSTICK_MOVE) ++moves;
                    if (request.actionType == ActionType::ATTACK) ++attacks;
                    if (request.actionType == ActionType::CAST_SKILL1) ++casts;
                }
            });
        }
        if (platform::engine::SceneObject* camera = scene.FindRoot("UI_Camera1")) {
            const platform::engine::SceneObject* label =
                dungeon::FindControlBelow(*camera, kPadBelowCamera + "Skill1/ButtonSkillView/Countdown");
            const auto* text = label != nullptr ? label->GetComponent<platform::ui::Label>() : nullptr;
            if (text != nullptr && label->ActiveInHierarchy() && (countdowns.empty() || countdowns.back() != text->text)) {
                countdowns.push_back(text->text);
            }
        }
        const auto* body = hero->GetComponent<battle::CharacterMediatorComponent>();
        if (body == nullptr) return;
        if (!startX) startX = body->Position().x;
        lastX = body->Position().x;
    }
};

// What a headless, unthrottled run of the game printed.
struct GameRunOutput {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the game for that many frames with the script, the watch following
// every frame, in a window of that size.
GameRunOutput RunScripted(const std::string& scriptText, int frames, const app_main::FrameWatch& watch,
                          platform::engine::WindowSize window = platform::engine::kDefaultWindowSize) {
    test_support::TempFolder data;
    const auto script = data.Path() / "pad.jsonl";
    std::ofstream(script) << scriptText;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    // Straight into node 1, past the hub and the world map.
    options.node = 1;
    options.dataDir = (data.Path() / "save").string();
    options.frames = frames;
    options.script = script.string();
    // The script plays the hero: no auto-play.
    options.autoPlay = false;
    options.window = window;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    GameRunOutput run;
    run.status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out, watch);
    run.err = testing::internal::GetCapturedStderr();
    run.out = out.str();
    return run;
}

// The node-1 battle as `game --headless --script` plays it: the pad is in
// the battle's interface, and a scripted drag of its stick to the right and
// taps on its attack button run and attack with the hero through the same
// input queue the fingers use. Without the script the hero stays put.
TEST(PadInTheRunningGameTest, AScriptedDragAndTapsMoveTheHeroAndAttack) {
    struct Case {
        const char* label;
        std::string script;
        bool steered;
    };
    const Case cases[] = {
        {"no input", "", false},
        {"stick dragged right, then attack tapped",
         // After the battle's load, which takes at least a second.
         "{\"tick\": 110, \"drag\": \"" + kPad + "JoyStick\", \"delta\": [90, -4], \"ticks\": 60}\n" +
             "{\"tick\": 190, \"tap\": \"" + kPad + "Attack\"}\n" + "{\"tick\": 210, \"tap\": \"" + kPad + "Attack\"}\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HeroWatch watch;
        const GameRunOutput run = RunScripted(c.script, 260, [&watch](platform::engine::Scene& scene) { watch.AfterFrame(scene); });
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.err.find("nothing on the screen"), std::string::npos) << run.err;
        ASSERT_TRUE(watch.startX.has_value()) << run.out;
        if (c.steered) {
            EXPECT_GT(watch.moves, 0);
            EXPECT_GT(watch.lastX - *watch.startX, 0.5f) << "the hero ran to the right";
            EXPECT_GE(watch.attacks, 2);
        } else {
            EXPECT_EQ(watch.moves, 0);
            EXPECT_EQ(watch.attacks, 0);
            EXPECT_NEAR(watch.lastX, *watch.startX, 0.01f);
        }
    }
}


// A scripted tap on skill button 1 casts the hero's first equipped skill:
// the cast is queued once, the button counts its cooldown down in whole
// seconds, and a second tap while it cools is refused.
TEST(PadInTheRunningGameTest, ATapOnASkillButtonCastsTheEquippedSkillAndShowsItsCooldown) {
    HeroWatch watch;
    watch.equip = {1001};
    const GameRunOutput run = RunScripted("{\"tick\": 150, \"tap\": \"" + kPad + "Skill1/ButtonSkillView\"}\n" +
                                              "{\"tick\": 210, \"tap\": \"" + kPad + "Skill1/ButtonSkillView\"}\n",
                                          260, [&watch](platform::engine::Scene& scene) { watch.AfterFrame(scene); });
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_TRUE(watch.equippedBeforeTheHero);
    EXPECT_EQ(watch.casts, 1) << run.err;
    ASSERT_GE(watch.countdowns.size(), 2u) << run.err;
    // Whole seconds, counting down by one.
    EXPECT_EQ(std::stoi(watch.countdowns[0]) - std::stoi(watch.countdowns[1]), 1);
}

// The pad as the player sees it on the first frame the hero stands in the
// battle: where each control's rectangle lies on the screen, and the hero's
// feet and head, in pixels from the top left.
struct PadOnScreen {
    static constexpr const char* kButtons[] = {"Attack", "Jump", "Dash", "Skill1", "Skill2",
                                               "Skill3", "Skill4", "Ancient1", "Ancient2"};
    static constexpr int kSettlingFrames = 3;
    int framesWithTheHero = 0;
    bool seen = false;
    platform::engine::Rect joyStick;
    std::vector<std::pair<std::string, platform::engine::Rect>> buttons;
    platform::engine::Vector2 screen;
    std::optional<platform::engine::Vector2> feet;
    std::optional<platform::engine::Vector2> head;

    // The subtree's widgets as the interface camera shows them.
    static platform::engine::Rect OnScreen(const platform::ui::UiCamera& camera,
                                           const platform::engine::SceneObject& control) {
        const platform::engine::SceneObject& space = camera.Owner();
        const platform::engine::Rect local = platform::ui::RelativeBounds(space, control);
        const auto from = camera.WorldToScreen(space.GetTransform().TransformPoint({local.x, local.YMax(), 0.0f}));
        const auto to = camera.WorldToScreen(space.GetTransform().TransformPoint({local.XMax(), local.y, 0.0f}));
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    void AfterFrame(platform::engine::Scene& scene) {
        if (seen) return;
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view != nullptr ? view->GetContext() : nullptr;
        const auto board = context != nullptr ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
        auto* hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
        platform::engine::SceneObject* cameraObject = scene.FindRoot("UI_Camera1");
        if (hero == nullptr || cameraObject == nullptr) return;
        const auto* body = hero->GetComponent<battle::CharacterMediatorComponent>();
        const platform::engine::SceneObject* stick = dungeon::FindControlBelow(*cameraObject, kPadBelowCamera + "JoyStick");
        // Once the camera has taken the hero in and the pad's anchors have
        // followed the screen.
        if (body == nullptr || stick == nullptr || ++framesWithTheHero < kSettlingFrames) return;
        seen = true;
        const auto& camera = *cameraObject->GetComponent<platform::ui::UiCamera>();
        screen = {static_cast<float>(camera.GetCamera().PixelWidth()), static_cast<float>(camera.GetCamera().PixelHeight())};
        joyStick = OnScreen(camera, *stick);
        for (const char* name : kButtons) {
            const auto* button = dungeon::FindControlBelow(*cameraObject, kPadBelowCamera + name);
            if (button != nullptr) buttons.emplace_back(name, OnScreen(camera, *button));
        }
        feet = app_test::WorldPointOnScreen(scene, body->Position());
        head = app_test::HeadOnScreen(scene, *hero);
    }
};

bool Overlap(const platform::engine::Rect& a, const platform::engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool Inside(const platform::engine::Rect& inner, platform::engine::Vector2 screen) {
    return inner.x >= 0.0f && inner.y >= 0.0f && inner.XMax() <= screen.x && inner.YMax() <= screen.y;
}

bool Holds(const platform::engine::Rect& rect, platform::engine::Vector2 point) {
    return point.x >= rect.x && point.x <= rect.XMax() && point.y >= rect.y && point.y <= rect.YMax();
}

// At the start of the node-1 battle the pad keeps to the screen's bottom
// corners, the joystick to the left and the buttons to the right, each on
// the screen and clear of the other side, and the camera shows the hero
// standing above the joystick, neither its feet nor its head under a
// control: the pad leaves the fight in the middle of the screen free. So
// at the size the interface is laid out at, in the smallest window and on
// a phone wider than 16:9.
TEST(PadInTheRunningGameTest, ThePadKeepsToTheBottomCornersAndTheHeroStandsClearOfIt) {
    struct Case {
        const char* label;
        platform::engine::WindowSize window;
    };
    const Case cases[] = {{"design size", platform::engine::kDesignWindowSize},
                          {"smallest window", platform::engine::kSmallestWindowSize},
                          {"19.5:9 phone", {1170, 540}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PadOnScreen pad;
        const GameRunOutput run =
            RunScripted("", 150, [&pad](platform::engine::Scene& scene) { pad.AfterFrame(scene); }, c.window);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        ASSERT_TRUE(pad.seen) << run.out << run.err;
        ASSERT_EQ(pad.screen.x, static_cast<float>(c.window.width));
        ASSERT_EQ(pad.buttons.size(), std::size(PadOnScreen::kButtons));
        ASSERT_TRUE(pad.feet && pad.head);
        // The hero as the battle's camera shows it, in the window's pixels.
        const float toWindow = pad.screen.y / static_cast<float>(app_test::BattleScreenReading::kHeight);
        const platform::engine::Vector2 feet{pad.feet->x * pad.screen.x / app_test::BattleScreenReading::kWidth,
                                             pad.feet->y * toWindow};
        const platform::engine::Vector2 head{pad.head->x * pad.screen.x / app_test::BattleScreenReading::kWidth,
                                             pad.head->y * toWindow};

        const float middleX = pad.screen.x / 2.0f;
        const float middleY = pad.screen.y / 2.0f;
        EXPECT_TRUE(Inside(pad.joyStick, pad.screen));
        EXPECT_LT(pad.joyStick.x, pad.screen.x * 0.1f) << "the joystick sits in the corner";
        EXPECT_GT(pad.joyStick.YMax(), pad.screen.y * 0.9f) << "the joystick sits in the corner";
        EXPECT_LT(pad.joyStick.XMax(), middleX) << "the joystick keeps to the left";
        EXPECT_GT(pad.joyStick.y, middleY) << "the joystick keeps to the bottom";
        float buttonsRight = 0.0f;
        float buttonsBottom = 0.0f;
        for (const auto& [name, rect] : pad.buttons) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(Inside(rect, pad.screen));
            EXPECT_GT(rect.x, middleX) << "the buttons keep to the right";
            EXPECT_FALSE(Overlap(rect, pad.joyStick));
            EXPECT_FALSE(Holds(rect, feet));
            EXPECT_FALSE(Holds(rect, head));
            buttonsRight = std::max(buttonsRight, rect.XMax());
            buttonsBottom = std::max(buttonsBottom, rect.YMax());
        }
        EXPECT_GT(buttonsRight, pad.screen.x * 0.9f) << "the buttons sit in the corner";
        EXPECT_GT(buttonsBottom, pad.screen.y * 0.9f) << "the buttons sit in the corner";
        EXPECT_FALSE(Holds(pad.joyStick, feet)) << feet.x << ", " << feet.y;
        EXPECT_FALSE(Holds(pad.joyStick, head)) << head.x << ", " << head.y;
        // The middle of the fight: the screen's middle at the height the
        // hero stands, under no control.
        const platform::engine::Vector2 fight{middleX, (feet.y + head.y) / 2.0f};
        EXPECT_FALSE(Holds(pad.joyStick, fight));
        for (const auto& [name, rect] : pad.buttons) EXPECT_FALSE(Holds(rect, fight)) << name;
    }
}

}  // namespace GAME_FILE_LOCAL
