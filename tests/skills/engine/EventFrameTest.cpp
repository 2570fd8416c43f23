/*
 * Exercises EventFrame through its factory and clone functions, together with the damage records a
 * frame carries. A frame has an event type, a fire time and one payload, and the tests read the
 * payload back through an accessor named for it. Cloning differs by payload: teleport and melee
 * damage clones can be changed without touching the source, buff clones share one record, and a
 * vfx clone picks its template again. Other tests pin down which errors a wrong or null source
 * raises, and how a configured frame number becomes seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/FireTime.h"
#include "support/skills/FakeFighterEntities.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::ThrownBy;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kHitSound = "hit";
const std::string kASound = "a";

// An object template with a number, so that tests can create several distinct ones. The
// comparisons below are by pointer: two templates count as the same when they are the same object.
class NamedTemplate : public ObjectTemplate {
public:
    explicit NamedTemplate(int id) : id(id) {}
    int id;
};

// A list the test can only compare by identity: the configuration records
// belong to the skill assembly.
std::shared_ptr<const ModifierConfigList> OpaqueModifierList() {
    // Being static, the token has one address for the whole run, so each call hands out the same
    // non-null pointer. It is an int and not a real list, so nothing may read through the pointer.
    static int token;
    // The aliasing constructor of shared_ptr separates what is owned from what is pointed to: the
    // heap int is owned and gets freed, while get() returns the address of the token. A plain
    // shared_ptr made from that address would try to delete a static object.
    return {std::make_shared<int>(), reinterpret_cast<const ModifierConfigList*>(&token)};
}

// Builds the base damage record for melee and ranged frames alike, varying just the part id. Later
// tests rely on its numbers: 15 is read back as the rehit rate, 3 as the maximum enemy hit count,
// and (-1.5, 0.5) as the spawn position.
DamageFields MeleeFields(int32_t partId) {
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    // Four differs from the count of one that both frame constructors are expected to set, so a
    // count copied straight from here would be noticed.
    fields.projectileCount = 4;
    fields.timeToLive = 0.3f;
    fields.hitboxParams = HitboxParams(2, partId, 15, 3, true, false);
    fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1.5f, 0.5f}, false);
    fields.hitboxModifiers = HitboxModifiers(OpaqueModifierList(), nullptr);
    return fields;
}

// One conversion: a configured frame and a time scale go in, and seconds is the expected result.
struct FireTimeCase {
    float configuredFrame;
    float timeScale;
    float seconds;
};

class FireTimeTest : public ::testing::TestWithParam<FireTimeCase> {};

TEST_P(FireTimeTest, ConfiguredFramesBecomeSecondsAfterTheTimeScale) {
    EXPECT_FLOAT_EQ(FireTimeInSeconds(GetParam().configuredFrame, GetParam().timeScale), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Frames, FireTimeTest,
                         ::testing::Values(FireTimeCase{45, 1.2f, 37.0f / 30.0f}, FireTimeCase{45, 1.0f, 1.5f},
                                           FireTimeCase{0, 1.3f, 0.0f}, FireTimeCase{10, 0.5f, 20.0f / 30.0f},
                                           FireTimeCase{29, 1.5f, 19.0f / 30.0f}));

// Asking a frame for a payload of another type gives null instead of an error, so callers can
// probe a frame by testing the pointer.
TEST(EventFrameTest, AFrameCarriesOnlyThePayloadOfItsType) {
    auto sfx = EventFrame::OfSfx(0.5f, kHitSound, 1.5f);
    EXPECT_EQ(sfx->Type(), EventType::Sfx);
    EXPECT_EQ(sfx->Frame(), 0.5f);
    // An assertion that ends the test here, because the next check dereferences the payload.
    ASSERT_NE(sfx->Sfx(), nullptr);
    EXPECT_EQ(sfx->Sfx()->Path(), "hit");
    EXPECT_EQ(sfx->Damage(), nullptr);
    EXPECT_EQ(sfx->Vfx(), nullptr);
    EXPECT_EQ(sfx->Buff(), nullptr);
    EXPECT_EQ(sfx->SharedBuff(), nullptr);
    // A new frame belongs to no entity world until SetEntityWorld is called.
    EXPECT_EQ(sfx->EntityWorld(), nullptr);

    auto corner = EventFrame::OfCornerJump(0.0f, {CornerJumpElement(2.0f, 1.0f, 0.2f, 0.3f)}, "2");
    EXPECT_EQ(corner->CornerJump()->SkillNumber(), "2");
    EXPECT_EQ(corner->CornerJump()->JumpByDistance().size(), 1u);
    // The temporary frame lives until the end of the full expression, which keeps its payload
    // valid while Duration is read.
    EXPECT_EQ(EventFrame::OfFlyUpward(0.1f, 0.7f)->FlyUpward()->Duration(), 0.7f);
}

// Reducing subtracts from the fire time and clamps the result: 0.4 - 0.1 leaves 0.3, and taking
// 5.0 from that gives 0 rather than -4.7.
TEST(EventFrameTest, ReducingTheFireTimeStopsAtZero) {
    auto frame = EventFrame::OfPlayAnimation(0.4f, "spin");
    frame->ReduceFrameBy(0.1f);
    EXPECT_FLOAT_EQ(frame->Frame(), 0.3f);
    frame->ReduceFrameBy(5.0f);
    // The clamp yields exactly zero, so an exact comparison works here, while the subtraction
    // above needs a tolerant one.
    EXPECT_EQ(frame->Frame(), 0.0f);
}

// Both factories are given fields with a projectile count of 4 and still report 1. The dynamic
// casts then show that each factory builds its own payload class; a cast to the wrong class would
// give null.
TEST(EventFrameTest, BothDamageConstructorsMakeOneProjectilePerFiring) {
    auto melee = EventFrame::OfDamageWithMeleeProjectile(0.1f, MeleeFields(0), {});
    auto ranged = EventFrame::OfDamageWithRangerProjectile(0.1f, MeleeFields(0), {});
    EXPECT_EQ(melee->Damage()->ProjectileCount(), 1);
    EXPECT_EQ(ranged->Damage()->ProjectileCount(), 1);
    EXPECT_NE(dynamic_cast<MeleeDamage*>(melee->Damage()), nullptr);
    EXPECT_NE(dynamic_cast<RangerDamage*>(ranged->Damage()), nullptr);
}

// A melee clone copies the hitbox and melee values, resets the projectile count to one and starts
// without an entity world. Its position record is a separate copy, whereas the modifier list is
// the same object as the source's.
TEST(EventFrameTest, AMeleeCloneHasOneProjectileAndRecordsOfItsOwn) {
    MeleeDamageFields melee;
    melee.meleeDimension = {2.0f, 1.0f};
    melee.meleeNumberOfHit = 3;
    auto source = EventFrame::OfDamageWithMeleeProjectile(0.2f, MeleeFields(1), melee);
    // Raised after construction, so that the source holds 5 and the clone's count of 1 must come
    // from the cloning itself.
    source->Damage()->SetProjectileCount(5);
    testing::FakeFighterEntities world{std::make_shared<testing::CallLog>()};
    // The source needs a world here; otherwise a null world on the clone would prove nothing.
    source->SetEntityWorld(&world);

    auto clone = EventFrame::CloneFromOtherDamageWithMeleeProjectile(*source);
    // Moves the clone alone. If the two shared a position record, the source would read (3, 3)
    // below instead of its own (-1.5, 0.5).
    clone->Damage()->SetSpawnPosition({3.0f, 3.0f});

    // A failed dynamic_cast to a reference throws std::bad_cast, so a clone with the wrong payload
    // class fails the test here, before its values are read.
    const auto& copy = dynamic_cast<const MeleeDamage&>(*clone->Damage());
    EXPECT_EQ(clone->Type(), EventType::Damage);
    EXPECT_EQ(clone->Frame(), 0.2f);
    EXPECT_EQ(clone->EntityWorld(), nullptr);
    EXPECT_EQ(copy.ProjectileCount(), 1);
    EXPECT_EQ(copy.MeleeNumberOfHit(), 3);
    EXPECT_EQ(copy.MeleeDimension(), (Vector2{2.0f, 1.0f}));
    EXPECT_EQ(copy.HitboxParams().RehitRate(), 15);
    EXPECT_EQ(source->Damage()->GetSpawnPosition(), (Vector2{-1.5f, 0.5f})) << "the clone's records are its own";
    EXPECT_TRUE(copy.HitboxModifiers().ModifierConfigs() == source->Damage()->HitboxModifiers().ModifierConfigs())
        << "the modifier lists are shared";
}

// Unlike a melee clone, which goes back to one projectile, a ranged clone keeps the count its
// source has at the time of cloning, here 3.
TEST(EventFrameTest, ARangedCloneKeepsTheProjectileCount) {
    RangerDamageFields ranger;
    ranger.speed = 12.0f;
    auto source = EventFrame::OfDamageWithRangerProjectile(0.3f, MeleeFields(-1), ranger);
    source->Damage()->SetProjectileCount(3);

    auto clone = EventFrame::CloneFromOtherDamageWithRangerProjectile(*source);

    const auto& copy = dynamic_cast<const RangerDamage&>(*clone->Damage());
    EXPECT_EQ(copy.ProjectileCount(), 3);
    EXPECT_EQ(copy.Speed(), 12.0f);
}

// The event type is not enough to tell the two apart: the melee frame is refused with a message
// that itself calls it 'Damage'. Each clone function therefore has to check the class of the
// payload.
TEST(EventFrameTest, DamageClonesRefuseTheOtherKindOfDamage) {
    auto melee = EventFrame::OfDamageWithMeleeProjectile(0.0f, MeleeFields(0), {});
    auto ranged = EventFrame::OfDamageWithRangerProjectile(0.0f, MeleeFields(0), {});
    EXPECT_EQ(ThrownBy([&] { EventFrame::CloneFromOtherDamageWithRangerProjectile(*melee); }),
              (test_support::Thrown{"InvalidCastError", "Event frame of type 'Damage' has no ranged damage payload"}));
    EXPECT_EQ(ThrownBy([&] { EventFrame::CloneFromOtherDamageWithMeleeProjectile(*ranged); }).kind,
              "InvalidCastError");
}

// Each clone keeps the full candidate list, the origin and the offset, but chooses its shown
// template afresh.
TEST(EventFrameTest, VfxClonesPickTheirTemplateAnewFromTheSameCandidates) {
    std::vector<TemplateRef> candidates;
    for (int i = 0; i < 4; ++i) candidates.push_back(std::make_shared<NamedTemplate>(i));
    auto source = EventFrame::OfVfx(0.1f, candidates, true, false, true, CoordinateOrigin::MapCenterPosition, {1, 2});

    // Raw pointers are enough as keys, because the candidates vector keeps the templates alive for
    // the whole test.
    std::set<const ObjectTemplate*> shown;
    for (int i = 0; i < 50; ++i) {
        auto clone = EventFrame::CloneFromOtherVfx(*source);
        EXPECT_EQ(clone->Vfx()->VfxTemplates(), candidates);
        EXPECT_EQ(clone->Vfx()->CoordinateOrigin(), CoordinateOrigin::MapCenterPosition);
        EXPECT_EQ(clone->Vfx()->Offset(), (Vector2{1, 2}));
        shown.insert(clone->Vfx()->VfxTemplate().get());
    }
    // The pick is random, so the test asks for no more than two different templates in 50 clones.
    // With an even choice among four, 50 equal picks have a chance of 1 in 4 to the power 49.
    EXPECT_GT(shown.size(), 1u);
    EXPECT_EQ(shown.count(nullptr), 0u);
}

// With an empty candidate list there is nothing to draw from, so both the chosen template and a
// new random pick are null.
TEST(EventFrameTest, AVfxWithoutCandidatesShowsNothing) {
    auto frame = EventFrame::OfVfx(0.0f, {}, false, false, false, CoordinateOrigin::CasterPosition, {});
    EXPECT_EQ(frame->Vfx()->VfxTemplate(), nullptr);
    EXPECT_EQ(frame->Vfx()->RandomTemplate(), nullptr);
}

// This clone function takes a pointer and checks it in two stages: null gives a
// NullReferenceError, and a frame of another type an ArgumentError. The clone functions that take
// a reference raise InvalidCastError for a wrong type instead.
TEST(EventFrameTest, CloningAVfxEventFrameChecksTheFrame) {
    auto sfx = EventFrame::OfSfx(0.0f, kASound, 1.0f);
    EXPECT_EQ(ThrownBy([&] { EventFrame::CloneFromOtherVfxEventFrame(nullptr); }),
              (test_support::Thrown{"NullReferenceError", "vfxEventFrame is null"}));
    EXPECT_EQ(ThrownBy([&] { EventFrame::CloneFromOtherVfxEventFrame(sfx.get()); }),
              (test_support::Thrown{"ArgumentError", "Invalid vfx event frame"}));
    // An empty candidate list does not make a vfx frame invalid: it can be cloned and keeps its
    // fire time.
    auto vfx = EventFrame::OfVfx(0.4f, {}, false, false, false, CoordinateOrigin::CasterPosition, {});
    EXPECT_EQ(EventFrame::CloneFromOtherVfxEventFrame(vfx.get())->Frame(), 0.4f);
}

TEST(EventFrameTest, ATeleportCloneCopiesEveryValue) {
    auto notification = std::make_shared<NamedTemplate>(1);
    auto source = EventFrame::OfTeleport(0.5f, TeleportMode::RandomAroundTargetPosition, TeleportSide::Behind, 0.2f,
                                         notification, Vector2{1, 2}, 0.3f, 0.5f, true, 1.0f, 3.0f, 0.25f, true, 0.9f);
    auto clone = EventFrame::CloneFromOtherTeleport(*source);
    // Changes the clone before the comparisons, so the last check can tell a copied payload from a
    // shared one: the source must still read 0.2.
    clone->Teleport()->SetNotificationFrame(0.1f);

    const Teleport& t = *clone->Teleport();
    EXPECT_EQ(t.Mode(), TeleportMode::RandomAroundTargetPosition);
    EXPECT_EQ(t.Side(), TeleportSide::Behind);
    EXPECT_EQ(t.NotificationTemplate(), notification);
    EXPECT_EQ(t.RelativePosition(), (Vector2{1, 2}));
    EXPECT_EQ(t.FrameToTrackTargetPosition(), 0.3f);
    EXPECT_EQ(t.Padding(), 0.5f);
    EXPECT_TRUE(t.IsIgnoreTargetY());
    EXPECT_EQ(t.MinDistanceToTarget(), 1.0f);
    EXPECT_EQ(t.MaxDistanceToTarget(), 3.0f);
    EXPECT_EQ(t.OffsetY(), 0.25f);
    EXPECT_TRUE(t.LookAtTarget());
    EXPECT_EQ(t.AppearAtFrame(), 0.9f);
    EXPECT_EQ(source->Teleport()->NotificationFrame(), 0.2f) << "the clone's payload is its own";
}

// The reverse of the teleport case: the clone points to the very Buff object the source was given.
// A success rate set through one frame is therefore seen through the other, and code that changes
// a cloned buff changes the source too.
TEST(EventFrameTest, ABuffCloneSharesItsRecordWithTheSource) {
    auto buff = std::make_shared<Buff>(BuffType::Attack, BuffCommon{std::make_shared<SelfBuffTargetModeInfo>(), 5.0f, 0.5f});
    auto source = EventFrame::OfBuff(0.0f, buff);
    auto clone = EventFrame::CloneFromOtherBuff(*source);

    clone->Buff()->SetSuccessRate(0.9f);

    EXPECT_EQ(source->Buff()->SuccessRate(), 0.9f);
    EXPECT_EQ(clone->SharedBuff(), buff);
}

// The template is compared by identity, the bone names by value and in order.
TEST(EventFrameTest, ABoneEffectCloneKeepsTemplateTimeAndBones) {
    auto effect = std::make_shared<NamedTemplate>(3);
    auto source = EventFrame::OfVfxFollowBone(0.1f, effect, 2.5f, {"hand_l", "hand_r"});
    auto clone = EventFrame::CloneFromOtherVfxFollowBone(*source);
    EXPECT_EQ(clone->VfxFollowBone()->Template(), effect);
    EXPECT_EQ(clone->VfxFollowBone()->TimeToLiveInSeconds(), 2.5f);
    EXPECT_EQ(clone->VfxFollowBone()->BoneNames(), (std::vector<std::string>{"hand_l", "hand_r"}));
}

// An Sfx frame has neither of the payloads wanted here, and the clone functions raise an error for
// it rather than return an empty frame.
TEST(EventFrameTest, ClonesOfAFrameOfAnotherTypeFail) {
    auto sfx = EventFrame::OfSfx(0.0f, kASound, 1.0f);
    EXPECT_EQ(ThrownBy([&] { EventFrame::CloneFromOtherTeleport(*sfx); }).message,
              "Event frame of type 'Sfx' has no teleport payload");
    EXPECT_EQ(ThrownBy([&] { EventFrame::CloneFromOtherBuff(*sfx); }).kind, "InvalidCastError");
}

struct DamageRecordCase {
    const char* name;
    int32_t partId;
    bool freeHitbox;
};

// The sign of the part id alone decides: -1 and -5 both mean a free hitbox, and 0 is already a
// proper part.
TEST(DamagePayloadTest, ANegativePartIdMakesAFreeHitbox) {
    for (const DamageRecordCase& c : {DamageRecordCase{"minus one", -1, true}, DamageRecordCase{"minus five", -5, true},
                                      DamageRecordCase{"zero", 0, false}, DamageRecordCase{"two", 2, false}}) {
        Damage damage(MeleeFields(c.partId));
        EXPECT_EQ(damage.HitboxParams().PartId() < 0, c.freeHitbox) << c.name;
    }
}

// No trajectory object is passed in these cases, so the answer has to come from the type.
TEST(DamagePayloadTest, OnlyTheDefaultTrajectoryIsDefault) {
    for (auto [type, isDefault] : {std::pair{ProjectileTrajectoryType::Default, true},
                                   std::pair{ProjectileTrajectoryType::Jump, false},
                                   std::pair{ProjectileTrajectoryType::Cannon, false},
                                   std::pair{ProjectileTrajectoryType::Ball, false}}) {
        EXPECT_EQ(ProjectileTrajectoryParams(type, nullptr).IsDefaultTrajectory(), isDefault);
    }
}

// The setters replace the anchor, the position and the time to live taken from the fields, which
// started at the caster's position, (-1.5, 0.5) and 0.3 s. The enemy limit of 3 comes from the
// hitbox record and is unaffected.
TEST(DamagePayloadTest, SpawnChangesWriteIntoThePositionRecord) {
    Damage damage(MeleeFields(0));
    damage.SetSpawnAnchor(CoordinateOrigin::WorldPosition);
    damage.SetSpawnPosition({4, 5});
    damage.SetTimeToLive(2.0f);
    EXPECT_EQ(damage.HitboxPositionParams().SpawnAnchor(), CoordinateOrigin::WorldPosition);
    EXPECT_EQ(damage.GetSpawnPosition(), (Vector2{4, 5}));
    EXPECT_EQ(damage.TimeToLive(), 2.0f);
    EXPECT_EQ(damage.MaxEnemyHitCount(), 3);
}

}  // namespace
}  // namespace skills
