/*
 * Drives a skill character built around a fighter entity and checks where each call ends up.
 * Animation and renderer calls land in recorders that keep them as text, while dashes, jumps and
 * position changes are posted to the movement component's request queue and read back from there.
 * State changes travel through registered listeners, and signature jumps also read the input
 * object that the fixture shares with the character. Tests that read several requests clear the
 * queue in between, because the helper that fetches a request expects exactly one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "battle/input/CharacterInput.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/CharacterStateListener.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/KeyframeEasingCurve.h"
#include "skills/engine/EngineErrors.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using battle::testing::MovementTestWorld;
using battle::testing::RecordingAnimation;
using test_support::ThrownBy;
using CharacterState = Character::CharacterState;

// Writes into a list owned by the fixture, because the renderer itself is moved into the character
// and the test keeps no handle to it. The list must outlive the renderer.
class RecordingRenderer final : public DefaultSkillCharacter::Renderer {
public:
    explicit RecordingRenderer(std::vector<std::string>& calls) : calls(calls) {}
    void TurnOn() override { calls.push_back("TurnOn"); }
    void TurnOff() override { calls.push_back("TurnOff"); }
    void TurnOnParticles() override { calls.push_back("TurnOnParticles"); }
    void TurnOffParticles() override { calls.push_back("TurnOffParticles"); }

private:
    std::vector<std::string>& calls;
};

class DefaultSkillCharacterTest : public ::testing::Test {
protected:
    // The components are looked up on the fighter at each call, so these accessors already work
    // while the character member is being initialised, as long as the fighter is declared before
    // it.
    battle::MovementComponent& Movement() { return *fighter.GetComponent<battle::MovementComponent>(); }
    battle::CharacterMediatorComponent& Mediator() { return *fighter.GetComponent<battle::CharacterMediatorComponent>(); }
    battle::MovementComponent::RequestQueue& Queue() { return Movement().MovingRequestQueue(); }
    // Checks two things at once: the queue holds one request, and that request is of the asked
    // type, since std::get throws on any other. The returned reference points into the queue, so
    // it must not be used after the queue is cleared.
    template <class Request>
    Request& OnlyRequest() {
        EXPECT_EQ(Queue().size(), 1u);
        return std::get<Request>(Queue().back());
    }

    // Order matters here: the fighter comes from the world, and the character takes the fighter's
    // components, the animation, the input and the call list, so it has to be declared last.
    MovementTestWorld world;
    core::Entity& fighter = world.AddFighter({2.0f, 0.0f, 0.0f});
    RecordingAnimation animation;
    battle::CharacterInput input;
    std::vector<std::string> rendererCalls;
    DefaultSkillCharacter character{nullptr,
                                    animation,
                                    Movement(),
                                    Mediator(),
                                    nullptr,
                                    "a",
                                    fighter.Id(),
                                    input,
                                    std::make_unique<RecordingRenderer>(rendererCalls)};
};

TEST_F(DefaultSkillCharacterTest, AStateChangeReachesTheEventHubOnceAfterTheStateIsStored) {
    battle::CharacterEvent hub;
    CharacterStateListener listener(&hub);
    listener.ListenToCharacterState(character);
    std::vector<CharacterState> notified;
    std::vector<CharacterState> storedWhenNotified;
    // The change passes from the character to the listener, from there to the hub and then to this
    // receiver. A local struct cannot capture variables, so it carries pointers to what it reads
    // and fills.
    struct Receiver {
        std::vector<CharacterState>* notified;
        std::vector<CharacterState>* stored;
        const DefaultSkillCharacter* character;
        const void* expectedSource;
        void On(const void* source, const battle::EventArgs& args) {
            // The hub reports the listener as the source, not the character.
            EXPECT_EQ(source, expectedSource);
            notified->push_back(dynamic_cast<const CharacterStateEventArgs&>(args).NewState());
            // Reads the state back during the notification. If listeners were told before the new
            // state was stored, this would record Default instead of Stun.
            stored->push_back(character->State());
        }
    } receiver{&notified, &storedWhenNotified, &character, &listener};
    hub.ListenToModifierState(battle::ModifierStateListener(&receiver, &Receiver::On));

    EXPECT_EQ(character.State(), CharacterState::Default);
    character.ChangeToState(CharacterState::Stun);

    EXPECT_EQ(notified, std::vector<CharacterState>{CharacterState::Stun});
    EXPECT_EQ(storedWhenNotified, std::vector<CharacterState>{CharacterState::Stun});
    // Pins the numeric value of the state along with its name.
    EXPECT_EQ(static_cast<int>(notified[0]), 30);
}

TEST_F(DefaultSkillCharacterTest, StateListenersAreRemovedOneAtATime) {
    std::vector<CharacterState> heard;
    struct Receiver {
        std::vector<CharacterState>* heard;
        void On(CharacterState state) { heard->push_back(state); }
    } receiver{&heard};
    const DefaultSkillCharacter::StateListener listener(&receiver, &Receiver::On);
    character.ListenToCharacterState(listener);
    // The same listener is registered twice and removed once, so one registration is left and
    // Freeze is heard once. Removing both at once would leave the list empty, and ignoring the
    // duplicate's removal would give two entries.
    character.ListenToCharacterState(listener);
    character.UnlistenToCharacterState(listener);
    character.ChangeToState(CharacterState::Freeze);
    character.UnlistenToCharacterState(listener);
    character.UnlistenToCharacterState(listener);  // not there: nothing changes
    character.ChangeToState(CharacterState::Default);
    EXPECT_EQ(heard, std::vector<CharacterState>{CharacterState::Freeze});
}

TEST(CharacterStateListenerTest, ANullEventHubIsRefused) {
    EXPECT_EQ(ThrownBy([] { CharacterStateListener listener(nullptr); }),
              (test_support::Thrown{"NullReferenceError", "event is null"}));
}

TEST_F(DefaultSkillCharacterTest, FacingIsLeftOnlyWhenTheMediatorFacesLeft) {
    EXPECT_EQ(character.FacingDirection(), 1.0f);
    character.SetFacingDirectionToLeft();
    EXPECT_EQ(Mediator().Direction(), battle::Direction::Left);
    EXPECT_EQ(character.FacingDirection(), -1.0f);
    // A direction of 0 is made by a cast to show that the facing is decided by a test for left
    // alone, so the result here is 1 and not 0.
    Mediator().SetDirection(static_cast<battle::Direction>(0));
    EXPECT_EQ(character.FacingDirection(), 1.0f) << "any direction other than -1 faces right";
    character.SetFacingDirectionToRight();
    EXPECT_EQ(Mediator().Direction(), battle::Direction::Right);
}

TEST_F(DefaultSkillCharacterTest, EveryNameOfThePlayTableHasItsDedicatedPlay) {
    // Most names map to a play call of their own, but some do not follow the pattern: "DashAttack"
    // goes to the first dash attack, "Idle_Jump" passes the argument 0, and "Skill5_Air" is in the
    // table yet plays as a wildcard clip under its own name.
    const std::vector<std::pair<std::string, std::string>> table{
        {"Skill1", "PlaySkill1"},
        {"Skill2", "PlaySkill2"},
        {"Skill3", "PlaySkill3"},
        {"Skill4", "PlaySkill4"},
        {"Skill5", "PlaySkill5"},
        {"Skill5_Air", "PlayWindcardAnimation(Skill5_Air)"},
        {"Skill6", "PlaySkill6"},
        {"Skill7", "PlaySkill7"},
        {"Attack1", "PlayComboAttack1"},
        {"Attack2", "PlayComboAttack2"},
        {"Attack3", "PlayComboAttack3"},
        {"Attack4", "PlayComboAttack4"},
        {"BeHit", "PlayBeHit"},
        {"Knockdown", "PlayKnockdown"},
        {"Stun", "PlayStun"},
        {"Tier1_Skill1", "PlayTier1Skill1"},
        {"Tier1_Skill3", "PlayTier1Skill3"},
        {"DashAttack", "PlayDashAttack1"},
        {"JumpAttack1", "PlayJumpAttack1"},
        {"JumpAttack2", "PlayJumpAttack2"},
        {"Dash", "PlayDash"},
        {"Shackle", "PlayShackle"},
        {"Idle", "PlayIdle"},
        {"Jump_Fall", "PlayJumpFall"},
        {"Idle_Jump", "PlayJump(0)"},
        {"Jump2", "PlayJump2"},
        {"Fall_Idle", "PlayFallIdle"},
        {"Fall_Loop", "PlayFallLoop"},
    };
    // Guards the size of the list, so a row added or dropped by accident is noticed.
    ASSERT_EQ(table.size(), 28u);
    for (const auto& [name, play] : table) {
        // Clearing before each name makes the comparison below demand exactly one call per name,
        // with nothing left over from the previous one.
        animation.calls.clear();
        character.PlayAnimation(name);
        EXPECT_EQ(animation.calls, std::vector<std::string>{play}) << name;
    }
}

TEST_F(DefaultSkillCharacterTest, NamesOutsideTheTablePlayAsWildcardClips) {
    // The lower-case "attack3" shows that the match is case-sensitive, and "Skill8" lies just past
    // the numbered skills of the table. Names like these are handed on unchanged instead of being
    // refused.
    for (const std::string name : {"Char3_Skill9", "attack3", "", "Skill8"}) {
        animation.calls.clear();
        character.PlayAnimation(name);
        EXPECT_EQ(animation.calls, std::vector<std::string>{"PlayWindcardAnimation(" + name + ")"}) << name;
    }
}

TEST_F(DefaultSkillCharacterTest, AnimationOperationsPassThrough) {
    character.QueueAnimation("Idle");
    character.FreezeAnimation(4);
    character.AddAnimationSpeed("Run", 0.5f);
    character.AdjustCurrentAnimationSpeed(2.0f);
    character.AdjustAllAnimationSpeed(3.0f);
    character.SetAnimationSpeed(0.25f);
    character.PauseAnimation();
    character.UnpauseAnimation();
    character.SkipFramesOfCurrentPlayingAnimation(6);
    character.JumpToFrame(9);
    // Some operations reach the animation under another name: FreezeAnimation becomes Freeze,
    // AddAnimationSpeed becomes AdjustAnimationSpeed and SetAnimationSpeed becomes SetTimeScale.
    // The comparison covers order as well as arguments, and the recorder writes floats with six
    // decimals, so 0.5 reads 0.500000.
    EXPECT_EQ(animation.calls,
              (std::vector<std::string>{"QueueAnimation(Idle)", "Freeze(4)", "AdjustAnimationSpeed(Run, 0.500000)",
                                        "AdjustCurrentAnimationSpeed(2.000000)", "AdjustAllAnimationSpeed(3.000000)",
                                        "SetTimeScale(0.250000)", "PauseAnimation", "UnpauseAnimation",
                                        "SkipFramesOfCurrentPlayingAnimation(6)", "JumpToFrame(9)"}));
    EXPECT_EQ(character.AnimationDuration("Skill1"), 1.5f);
    // The speed was set to 0.25 above and still reads 1.5, so the character asks the animation for
    // it and keeps no copy of its own.
    EXPECT_EQ(character.GetAnimationSpeed(), 1.5f);
    EXPECT_EQ(character.CurrentAnimationName(), "Idle");
    EXPECT_EQ(character.CurrentAnimationNames(), (std::vector<std::string>{"Idle", "Run"}));
}

TEST_F(DefaultSkillCharacterTest, ADashFromAnEventFrameAsksForUserAccessAndStopsDead) {
    character.Dash(3.0f, 0.4f, 0.1f, true, false, true, false, nullptr, 0.0f, false);
    const auto& fromFrame = OnlyRequest<battle::DashRequest>();
    EXPECT_EQ(fromFrame.GetAccessLevel(), AccessLevel::UserAccess);
    EXPECT_EQ(static_cast<int>(fromFrame.GetAccessLevel()), 2);
    // The sixth argument is true in both dashes of this test, yet the minimum air speed is 0 here
    // and 4 for the second dash. The flag takes effect only together with an event frame.
    EXPECT_EQ(fromFrame.MinSpeedOnAir(), 0.0f) << "ignoreMinSpeedOnAir";
    EXPECT_EQ(fromFrame.dashData.DashDistance(), 3.0f);
    EXPECT_EQ(fromFrame.dashData.DashDuration(), 0.4f);
    EXPECT_FALSE(fromFrame.InfluenceByEnvironment());

    // The helper below expects a single request, so the first dash has to go. From here on
    // fromFrame refers to a removed element and must not be read.
    Queue().clear();
    character.Dash(2.0f, 0.3f, 0.0f, false, true, true, true, nullptr, 7.0f, true);
    const auto& fromCode = OnlyRequest<battle::DashRequest>();
    EXPECT_EQ(static_cast<int>(fromCode.GetAccessLevel()), 3);
    EXPECT_EQ(fromCode.MinSpeedOnAir(), 4.0f) << "only a dash from an event frame drops the minimum";
    EXPECT_TRUE(fromCode.InfluenceByEnvironment()) << "a dash from user input feels the floor";
    EXPECT_TRUE(fromCode.dashData.Backward());
    EXPECT_TRUE(fromCode.dashData.IgnoreMoveDirection());
    EXPECT_EQ(fromCode.dashData.MaxSpeed(), 7.0f);
}

TEST_F(DefaultSkillCharacterTest, AMoveFramesKeyframeCurveShapesTheDash) {
    const auto keys = std::make_shared<const av::KeyframeCurve>();
    const KeyframeEasingCurve curve(keys);
    character.Dash(3.0f, 0.4f, 0.0f, true, false, false, false, &curve, 6.0f, false);
    // Compares shared pointers, not contents: the dash has to carry the very key object the curve
    // was built from. An empty set of keys is therefore enough for this test.
    EXPECT_EQ(OnlyRequest<battle::DashRequest>().dashData.Curve(), keys);
}

TEST_F(DefaultSkillCharacterTest, StopDashClearsTheDashFlag) {
    // The flag is set by hand, so the test depends on StopDash alone and not on a dash having been
    // processed.
    Movement().isDash = true;
    character.StopDash();
    EXPECT_FALSE(Movement().isDash);
}

TEST_F(DefaultSkillCharacterTest, APlainJumpIsAHighAccessJumpWithTheSkillsNumbers) {
    // With the signature flag, the fifth argument, off, the first four numbers go straight into
    // the request: height, time to the top, distance, and time to land.
    character.Jump(2.0f, 0.3f, 5.0f, 0.4f, false, 0.2f, false);
    const auto& jump = OnlyRequest<battle::JumpRequest>();
    EXPECT_EQ(jump.GetAccessLevel(), AccessLevel::HighAccess);
    EXPECT_FALSE(jump.JumpFromDash());
    EXPECT_EQ(jump.jumpData.jumpHeight, 2.0f);
    EXPECT_EQ(jump.jumpData.jumpDurationReachMaxHeight, 0.3f);
    EXPECT_EQ(jump.jumpData.jumpDistance, 5.0f);
    EXPECT_EQ(jump.jumpData.jumpDurationLandGround, 0.4f);
}

// The pending input decides how much of the skill's own data is used. With distance 0 the jump
// keeps 0 but takes the skill's height 2; with distance 1 it takes the skill's distance 5 and
// height 2; from a dash the pending distance 3 and height 9 are kept untouched. In each case the
// access level and the dash flag come from the pending request.
TEST_F(DefaultSkillCharacterTest, ASignatureJumpFollowsThePendingJumpInput) {
    struct Case {
        const char* name;
        float pendingDistance;
        bool fromDash;
        float expectedDistance;
        float expectedHeight;
    };
    for (const Case& c : {Case{"straight up stays straight up", 0.0f, false, 0.0f, 2.0f},
                          Case{"a moving jump takes the skill's distance", 1.0f, false, 5.0f, 2.0f},
                          Case{"a jump from a dash goes as given", 3.0f, true, 3.0f, 9.0f}}) {
        Queue().clear();
        // The distance is the last argument here, while Jump on the character takes it third.
        const battle::JumpData pendingData = battle::JumpData{}.SetData(9.0f, 1.0f, 1.0f, c.pendingDistance);
        // Feeding the input posts nothing to the movement queue; the one request found below comes
        // from the character's jump.
        input.Jump(battle::JumpRequest(AccessLevel::UserAccess, pendingData, c.fromDash, 0.0f, false));
        character.Jump(2.0f, 0.3f, 5.0f, 0.4f, true, 0.2f, false);
        const auto& jump = OnlyRequest<battle::JumpRequest>();
        EXPECT_EQ(jump.jumpData.jumpDistance, c.expectedDistance) << c.name;
        EXPECT_EQ(jump.jumpData.jumpHeight, c.expectedHeight) << c.name;
        EXPECT_EQ(jump.GetAccessLevel(), AccessLevel::UserAccess) << c.name;
        EXPECT_EQ(jump.JumpFromDash(), c.fromDash) << c.name;
    }
}

TEST_F(DefaultSkillCharacterTest, ASignatureJumpWithoutJumpInputIsAPlainJump) {
    // The same call as in the cases above, but with no pending request to follow, so it falls back
    // to high access and the skill's own distance of 5.
    character.Jump(2.0f, 0.3f, 5.0f, 0.4f, true, 0.2f, false);
    const auto& jump = OnlyRequest<battle::JumpRequest>();
    EXPECT_EQ(jump.GetAccessLevel(), AccessLevel::HighAccess);
    EXPECT_EQ(jump.jumpData.jumpDistance, 5.0f);
}

TEST_F(DefaultSkillCharacterTest, MovesArePostedAsHighAccessRequests) {
    character.DisplaceBy({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(OnlyRequest<battle::DisplaceByRequest>().GetAccessLevel(), AccessLevel::HighAccess);
    Queue().clear();
    character.SetPosition({4.0f, 1.0f, 0.0f});
    EXPECT_EQ(OnlyRequest<battle::UpdatePositionRequest>().GetAccessLevel(), AccessLevel::HighAccess);

    // The vertical speed starts at 5, so the zero checked next must come from the interrupt. It
    // and the direction changes below take effect on the movement component at once, without a
    // world step.
    Movement().velocity = {3.0f, 5.0f};
    character.InterruptJump();
    EXPECT_EQ(Movement().velocity.y, 0.0f);
    character.SetMovingDirectionToLeft();
    // This is the direction of movement, kept in the movement component; the facing direction is a
    // separate value kept in the mediator.
    EXPECT_EQ(Movement().Direction, battle::Direction::Left);
    character.SetMovingDirectionToRight();
    EXPECT_EQ(Movement().Direction, battle::Direction::Right);
}

TEST_F(DefaultSkillCharacterTest, TheBodyIsReadFromTheFightersComponents) {
    EXPECT_EQ(character.Id(), fighter.Id());
    EXPECT_EQ(character.Group(), "a");
    EXPECT_EQ(character.HeroData(), nullptr);
    EXPECT_EQ(character.SceneObject(), Mediator().GetSceneObject());
    EXPECT_EQ(character.Position(), Mediator().Position());
    // The fighter needs some steps of the world before the ground query is made. The feet are read
    // after these steps, so that both positions belong to the same moment.
    world.Step(3);
    EXPECT_TRUE(character.IsOnGround());
    EXPECT_TRUE(character.IsCanPlayAnimationRunInTheAir()) << "the fighter is not clamped to the ground";
    // The default column's body sphere sits one unit above the feet.
    const Vector3 feet = Mediator().Position();
    EXPECT_EQ(character.TorsoPosition(), (Vector3{feet.x, feet.y + 1.0f, feet.z}));
    // Gives the body a sideways offset, which the default lacks, so that mirroring becomes
    // visible. With the x scale at -1 the offset 0.5 is subtracted from the feet instead of added,
    // while the height 0.8 is unaffected.
    Mediator().GetSceneObject()->GetComponent<battle::ColliderConfigData>()->body = {{0.5f, 0.8f}, false, false};
    Mediator().GetSceneObject()->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    EXPECT_EQ(character.TorsoPosition(), (Vector3{feet.x - 0.5f, feet.y + 0.8f, feet.z})) << "mirrored facing left";
}

TEST_F(DefaultSkillCharacterTest, TwoQueriesAreNotSupported) {
    // These two throw by design instead of returning a default, so a skill that relies on them
    // fails at once.
    EXPECT_THROW(character.IsInTheAir(), NotImplementedError);
    EXPECT_THROW(character.LeaveSkillState(), NotImplementedError);
}

TEST_F(DefaultSkillCharacterTest, VisibilityAndParticlesGoToTheRenderer) {
    // Hiding comes first and showing second, so the recorded order also proves that true and false
    // are not swapped.
    character.TurnVisibility(false);
    character.TurnVisibility(true);
    character.TurnParticles(true);
    character.TurnParticles(false);
    EXPECT_EQ(rendererCalls, (std::vector<std::string>{"TurnOff", "TurnOn", "TurnOnParticles", "TurnOffParticles"}));
}

TEST_F(DefaultSkillCharacterTest, TheColliderOfTheModelIsSwitched) {
    // The box is added after the character was built, so the character has to find the collider on
    // the model when it is asked to switch it.
    auto& box = Mediator().GetSceneObject()->AddComponent<platform::physics::BoxCollider>();
    character.TurnCollider(false);
    EXPECT_FALSE(box.Enabled());
    // Switching back on is checked as well, so a call that could only disable the collider would
    // fail here.
    character.TurnCollider(true);
    EXPECT_TRUE(box.Enabled());
}

}  // namespace
}  // namespace skills
