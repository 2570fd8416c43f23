#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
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
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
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
// every frame.
GameRunOutput RunScripted(const std::string& scriptText, int frames, HeroWatch& watch) {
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
    std::ostringstream out;
    testing::internal::CaptureStderr();
    GameRunOutput run;
    run.status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                   [&watch](platform::engine::Scene& scene) { watch.AfterFrame(scene); });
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
        const GameRunOutput run = RunScripted(c.script, 260, watch);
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
                                          260, watch);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_TRUE(watch.equippedBeforeTheHero);
    EXPECT_EQ(watch.casts, 1) << run.err;
    ASSERT_GE(watch.countdowns.size(), 2u) << run.err;
    // Whole seconds, counting down by one.
    EXPECT_EQ(std::stoi(watch.countdowns[0]) - std::stoi(watch.countdowns[1]), 1);
}

}  // namespace GAME_FILE_LOCAL
