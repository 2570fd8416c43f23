/*
 * Checks how a player's inputs are recorded and played back. InputData stores an action with a
 * JSON parameter that names a role instead of an entity, and GetInputParameter() decodes it for
 * the fighter of the current run or gives a reason for refusing. InputLogDataComponent keeps such
 * records under frame keys, or holds a replay once SetInput() is called. In a replay,
 * UniversalInputSystem carries out the decoded records when their frame comes.
 */
#include "battle/input/InputLogDataComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/InputData.h"
#include "battle/input/UniversalInputSystem.h"
#include "core/ecs/EntityWorld.h"
#include "platform/json/Mapper.h"
#include "support/battle/FakeFighterSkills.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

TEST(InputData, TheParameterNamesTheRoleAndTheStickMoveItsVector) {
    const InputData move(7, ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(42, {0.5f, -0.25f}, false), "m");
    EXPECT_EQ(move.parameter, R"({"role":"m","vectorX":0.5,"vectorY":-0.25,"changeFaceDirection":false})");
    const InputData dash(8, ActionType::DASH, DashParameter(42, 9), "m");
    EXPECT_EQ(dash.parameter, R"({"role":"m"})");
    // The parameter is itself JSON text stored as a string, so its quotes are escaped in the
    // written record. Readers have to parse twice.
    EXPECT_EQ(platform::json::Write(dash), R"({"frame":8,"ActionType":5,"parameter":"{\"role\":\"m\"}"})");

    // The action is copied out of the temporary result, so it stays valid after this statement.
    // The recorded entity 42 is gone, and the decoder fills in 3.
    const auto replayed = move.GetInputParameter("m", 3).action;
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->actionType, ActionType::JOYSTICK_MOVE);
    const auto& stick = std::get<JoyStickMoveParameter>(replayed->parameter);
    EXPECT_EQ(stick.entityId, 3) << "the role's fighter in this run";
    EXPECT_EQ(stick.dir, (platform::engine::Vector2{0.5f, -0.25f}));
    EXPECT_FALSE(stick.changeFaceDirection);
    const auto dashReplayed = dash.GetInputParameter("m", 3).action;
    ASSERT_TRUE(dashReplayed);
    // The dash was sent with 9 buffer frames but comes back with 0. As each retry has its own
    // record, replaying the buffer too would retry twice over.
    EXPECT_EQ(Common(dashReplayed->parameter).bufferFrames, 0) << "retries were recorded on their own";
}

TEST(InputData, RecordsTheReplayCannotTrustAreRefused) {
    struct Case {
        int32_t actionType;
        const char* parameter;
        const char* refusal;
    };
    // 0 and 39 lie just outside the valid action types 1 to 38. A role that is missing or not a
    // string counts as another fighter. 1e300 is a finite double but overflows a float, so it is
    // refused like a missing component, and the string "1" is not converted to a number.
    const Case cases[] = {
        {3, R"({"role":"e"})", "is for another fighter than the player's hero"},
        {3, R"({"entityId":12})", "is for another fighter than the player's hero"},
        {3, R"({"role":7})", "is for another fighter than the player's hero"},
        {0, R"({"role":"m"})", "has action type 0, which is no action"},
        {39, R"({"role":"m"})", "has action type 39, which is no action"},
        {3, R"({"role":)", "has a parameter that is not JSON"},
        {3, R"(["m"])", "has a parameter that is not a JSON object"},
        {1, R"({"role":"m","vectorX":1.0})", "has no finite stick vector"},
        {1, R"({"role":"m","vectorX":1e300,"vectorY":0})", "has no finite stick vector"},
        {1, R"({"role":"m","vectorX":"1","vectorY":0})", "has no finite stick vector"},
        {1, R"({"role":"m","vectorX":1,"vectorY":0,"changeFaceDirection":1})",
         "has a changeFaceDirection that is not true or false"},
    };
    for (const Case& c : cases) {
        InputData record;
        record.frame = 40;
        record.actionType = c.actionType;
        record.parameter = c.parameter;
        // The refusal is a sentence without its subject. The playback puts the frame key in front
        // of it when it logs the warning.
        const InputData::Decoding decoded = record.GetInputParameter("m", 1);
        EXPECT_FALSE(decoded.action) << c.parameter;
        EXPECT_EQ(decoded.refusal, c.refusal) << c.parameter;
    }
}

TEST(InputLogDataComponent, RecordsOnlyWhenEnabledAndNeverInAReplay) {
    InputLogDataComponent log;
    log.Input(3, ActionType::ATTACK, EmptyParameter(1), "m");
    EXPECT_TRUE(log.GetInputLog().Empty()) << "off by default";

    log.enable = true;
    // Two inputs in one frame share the key frame_125, and their place in the list is the order in
    // which they came.
    log.Input(125, ActionType::ATTACK, EmptyParameter(1), "m");
    log.Input(125, ActionType::ATTACK_RELEASE, EmptyParameter(1), "m");
    const auto* frame125 = log.GetInputLog().Find("frame_125");
    ASSERT_NE(frame125, nullptr);
    ASSERT_EQ(frame125->size(), 2u);
    EXPECT_EQ((*frame125)[1].actionType, 8);
    EXPECT_EQ((*frame125)[1].frame, 125);

    // Even an empty log switches the component to replay mode. Recording then stops although
    // enable is still true, and the records made before are gone.
    log.SetInput({});
    log.Input(126, ActionType::ATTACK, EmptyParameter(1), "m");
    EXPECT_TRUE(log.IsReplay());
    EXPECT_TRUE(log.GetInputLog().Empty());
}

// A hero whose replay log is played into the universal input.
class ReplayTest : public ::testing::Test {
protected:
    // The hero needs its tag and both components before OnDungeonStart() gets the world and the
    // hero's id. The system is switched on by hand, and the listener notes how many requests are
    // queued at the start of each frame, which shows whether the playback has sent anything.
    ReplayTest() {
        system = &world.SystemManager().SetSystem(std::make_unique<UniversalInputSystem>(frame, skills),
                                                  core::GameLoopType::Update, 11);
        system->enableUpdate = true;
        hero.SetTag(BattleUtils::MAIN_CHARACTER_TAG);
        hero.AddComponent(CharacterInputComponent());
        log = &hero.AddComponent(InputLogDataComponent());
        log->OnDungeonStart(world, hero.Id());
        system->ListenOnEnterFrame([this](int32_t) { queuedAtFrameStart.push_back(system->QueuedRequests().size()); });
    }

    // world must stay the first member, because hero is a reference to an entity created in it.
    core::EntityWorld world;
    FrameCounter frame;
    test_support::FakeFighterSkills skills;
    UniversalInputSystem* system = nullptr;
    core::Entity& hero = world.CreateEntity();
    InputLogDataComponent* log = nullptr;
    std::vector<std::size_t> queuedAtFrameStart;
};

TEST_F(ReplayTest, TheRecordsOfAFrameAreSentInThatFrameInTheirOrder) {
    InputLogDataComponent::InputLog replay;
    replay.Set("frame_40", {InputData(40, ActionType::ATTACK, EmptyParameter(99), "m"),
                            InputData(40, ActionType::ATTACK_RELEASE, EmptyParameter(99), "m")});
    replay.Set("frame_41", {InputData(41, ActionType::ATTACK, EmptyParameter(99), "m")});
    log->SetInput(std::move(replay));
    const CharacterInput& input = *hero.GetComponent<CharacterInputComponent>()->characterInput;
    // Nothing in the test advances the frame counter; each world update moves it by one. After
    // these 39 updates the next one is frame 40, the first with records.
    for (int step = 1; step < 40; ++step) world.Update(0.02f);
    EXPECT_FALSE(input.IsInputAttack());
    world.Update(0.02f);
    EXPECT_TRUE(input.IsInputAttack()) << "pressed in frame 40; its release, recorded with it, waits a step";
    world.Update(0.02f);
    EXPECT_TRUE(input.IsInputAttack()) << "frame 41, for the hero of this run (recorded entity 99)";
}

TEST_F(ReplayTest, RefusedRecordsAreSkippedAndLoggedWithTheirFrameKey) {
    InputData forAnother(2, ActionType::ATTACK, EmptyParameter(5), "e");
    InputData badVector;
    badVector.frame = 2;
    badVector.actionType = 1;
    badVector.parameter = R"({"role":"m","vectorX":1e300,"vectorY":0,"changeFaceDirection":true})";
    InputLogDataComponent::InputLog replay;
    // Both bad records stand before the good one in the same frame, so a playback that gave up at
    // the first refusal would lose the attack.
    replay.Set("frame_2", {forAnother, badVector, InputData(2, ActionType::ATTACK, EmptyParameter(5), "m")});
    log->SetInput(std::move(replay));

    test_support::LogCapture capture;
    // Two updates are needed to reach frame 2.
    world.Update(0.02f);
    world.Update(0.02f);
    EXPECT_EQ(capture.Warnings(),
              (std::vector<std::string>{"Replay input of frame_2 is for another fighter than the player's hero; skipped",
                                        "Replay input of frame_2 has no finite stick vector; skipped"}));
    EXPECT_TRUE(hero.GetComponent<CharacterInputComponent>()->characterInput->IsInputAttack())
        << "the good record of the frame still runs";
}

TEST_F(ReplayTest, ALiveDuelIsNotPlayedAndAHeroThatLeftStopsThePlayback) {
    // Recording is on but SetInput() was never called, so this is a live duel and the queue is
    // empty at the start of the frame.
    log->enable = true;
    world.Update(0.02f);
    EXPECT_EQ(queuedAtFrameStart, (std::vector<std::size_t>{0}));
    // The log pointer must not be used from here on, as its component goes with the hero. The
    // second entry in the list shows that the next frame still started normally.
    hero.Delete();
    world.Update(0.02f);
    EXPECT_EQ(queuedAtFrameStart.size(), 2u) << "the listener finds no log and does nothing";
}

}  // namespace
}  // namespace battle
