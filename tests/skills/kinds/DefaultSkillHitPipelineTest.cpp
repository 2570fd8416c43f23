/*
 * Plays projectile contacts against fighters and checks what each one causes: damage requests,
 * status effects, sounds, camera effects, listener notices and random draws. A projectile touches
 * a target in two stages: a first contact, which sets up a record for that pair, and then hits,
 * which turn the record into requests. Requests wait in the target's queue until a test takes
 * them, and their callbacks run only when a test calls them. The frame's flags decide whether
 * effects ride on no hit, the first hit or each hit.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/ModifierRuleConfigs.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/status/TimedModifier.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/OnHitTargetListener.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/skills/HitPipelineTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using records::ModifierType;
using testing::HitPipelineTestWorld;
using testing::HitRule;
using Flags = HitPipelineTestWorld::FrameFlags;

// What a test reads of a damage request: its damage, how many status
// effects ride on it and whether it reports the dealt damage.
std::string Describe(const battle::DamageInfo& request) {
    // A request of 10 damage with a stun and a knockback that reports back reads "10 fx2 cb"; a
    // bare one reads "10 fx0".
    return fmt::format("{0} fx{1}{2}", request.damage, request.ModifierTypes().size(),
                       request.onDamageDealt ? " cb" : "");
}

std::vector<std::string> Describe(const std::vector<battle::DamageInfo>& requests) {
    std::vector<std::string> described;
    for (const auto& request : requests) described.push_back(Describe(request));
    return described;
}

// The shield of tests: a damage immunity that lasts until taken off.
std::shared_ptr<Modifier> DamageShield() {
    return std::make_shared<DamageImmuneModifier>(std::make_unique<DamageImmuneModifier::Info>(100.0f, false));
}

// A stun on the skill, a knockback on the hitbox, an impact sound and a
// camera shake: a full attachment carries two status effects.
void AddHitRules(HitPipelineTestWorld& w) {
    // Of these rules only the stun becomes a status effect on the request; the sound and the shake
    // are played through the environment. The second effect of "fx2" comes from the hitbox's
    // knockback.
    w.SkillRules().push_back(HitRule(TriggerType::OnHitTarget, ModifierType::Stun));
    ModifierConfig sound = HitRule(TriggerType::OnHitTarget, ModifierType::SoundFx);
    sound.soundFxConfig = std::make_unique<records::SoundFxConfig>();
    sound.soundFxConfig->audioClipPath = "Sfx/impact";
    w.SkillRules().push_back(std::move(sound));
    ModifierConfig shake = HitRule(TriggerType::OnBeHit, ModifierType::CameraFxShake);
    shake.cameraFxConfig = std::make_unique<CameraShakeConfig>();
    w.SkillRules().push_back(std::move(shake));
}

// Kept apart from the skill's rules and handed to the cast, so the tests cover both sources of
// effects and their merging into one request.
std::vector<ModifierConfig> KnockbackOnHitbox() {
    std::vector<ModifierConfig> rules;
    rules.push_back(HitRule(TriggerType::OnHitTarget, ModifierType::Knockback));
    return rules;
}

struct HitCase {
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters,
    // digits or underscores.
    std::string name;
    Flags flags;
    // Plays the contacts against the enemy (and the ally).
    std::function<void(HitPipelineTestWorld&, core::Entity& enemy, core::Entity& ally)> contacts;
    // In the order the hits were made, in the form Describe gives.
    std::vector<std::string> enemyRequests;
    int impactSounds;
    int cameraEffects;
    // Calls of the on-hit listener, which come from first contacts and not from hits.
    int notices;
    // The default of 1 leaves the frame's damage of 10 unchanged.
    float damageScaleEachHit = 1.0f;
};

class HitPipelineEdgeCasesTest : public ::testing::TestWithParam<HitCase> {};

// The ally's queue must stay empty in each case, even in the one where the ally is the fighter
// being touched.
TEST_P(HitPipelineEdgeCasesTest, RequestsSoundsAndCameraEffectsPerContact) {
    const HitCase& c = GetParam();
    HitPipelineTestWorld w;
    AddHitRules(w);
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    core::Entity& ally = w.Fighter("hero", 2.0f);
    w.Cast(c.flags, KnockbackOnHitbox()).damageScaleEachHit = c.damageScaleEachHit;
    c.contacts(w, enemy, ally);
    EXPECT_EQ(Describe(w.TakeRequests(enemy)), c.enemyRequests);
    EXPECT_TRUE(w.TakeRequests(ally).empty());
    EXPECT_EQ(w.LogCount("env PlaySfx Sfx/impact"), c.impactSounds);
    EXPECT_EQ(w.LogCount("env PlayCameraFx Shake"), c.cameraEffects);
    EXPECT_EQ(w.listener.notices, c.notices);
}

// The first flag lets hits carry effects and the impact sound; the second limits them to the first
// hit after a contact. The third is off in all three sets and is turned on in the windbox test
// further down.
const Flags kFirstHitOnly{true, true, false};
const Flags kEveryHit{true, false, false};
const Flags kPlain{false, false, false};

INSTANTIATE_TEST_SUITE_P(
    HitPipeline, HitPipelineEdgeCasesTest,
    ::testing::Values(
        HitCase{"FirstHitOnlyCarriesEffectsAndCallbacksOnTheFirstRequest", kFirstHitOnly,
                [](auto& w, auto& enemy, auto&) {
                    // The first hit uses up the record's effects and its callback, so the two
                    // later hits bring bare damage and no sound. The camera effect and the notice
                    // belong to the contact.
                    auto p = w.Projectile();
                    w.FirstContact(*p, enemy);
                    for (int i = 0; i < 3; ++i) w.Hit(*p, enemy);
                },
                {"10 fx2 cb", "10 fx0", "10 fx0"}, 1, 1, 1},
        HitCase{"EveryHitFrameAttachesAnewWithASoundEachTime", kEveryHit,
                [](auto& w, auto& enemy, auto&) {
                    // The same contact and hits as above, but each hit gets the effects, the
                    // callback and a sound. The camera effect stays at one, because there is still
                    // one contact.
                    auto p = w.Projectile();
                    w.FirstContact(*p, enemy);
                    for (int i = 0; i < 3; ++i) w.Hit(*p, enemy);
                },
                {"10 fx2 cb", "10 fx2 cb", "10 fx2 cb"}, 3, 1, 1},
        HitCase{"PlainFrameDealsDamageOnlyButReportsEveryHit", kPlain,
                [](auto& w, auto& enemy, auto&) {
                    // Without effects there is nothing to save for the first hit, and the callback
                    // rides on both requests. The impact sound goes away together with the
                    // effects.
                    auto p = w.Projectile();
                    w.FirstContact(*p, enemy);
                    w.Hit(*p, enemy);
                    w.Hit(*p, enemy);
                },
                {"10 fx0 cb", "10 fx0 cb"}, 0, 1, 1},
        HitCase{"DamageImmunityKeepsTheEffectsForTheFirstHitAfterIt", kFirstHitOnly,
                [](auto& w, auto& enemy, auto&) {
                    // The two hits under the shield make no request and do not count as the first
                    // hit. Once it is off, the third hit still carries everything, and the fourth
                    // is bare.
                    auto shield = DamageShield();
                    w.CharacterOf(enemy).AddModifier(shield);
                    auto p = w.Projectile();
                    w.FirstContact(*p, enemy);
                    w.Hit(*p, enemy);
                    w.Hit(*p, enemy);
                    w.CharacterOf(enemy).RemoveModifier(*shield);
                    w.Hit(*p, enemy);
                    w.Hit(*p, enemy);
                },
                {"10 fx2 cb", "10 fx0"}, 1, 1, 1},
        HitCase{"TheSideFilterSkipsAnAllyButItsContactStillPlaysAndNotifies", kFirstHitOnly,
                [](auto& w, auto&, auto& ally) {
                    // The projectile is aimed at enemies, so its hit on the ally makes no request
                    // and no sound, while the contact before it has already played the camera
                    // effect and told the listener.
                    auto p = w.Projectile();
                    w.FirstContact(*p, ally);
                    w.Hit(*p, ally);
                },
                {}, 0, 1, 1},
        HitCase{"TwoProjectilesKeepTwoRecordsAndOneImpactSound", kFirstHitOnly,
                [](auto& w, auto& enemy, auto&) {
                    // Each projectile has its own record for the same enemy, so each has its own
                    // first hit with effects. The impact sound is not counted per projectile: the
                    // second one's first hit stays silent.
                    auto first = w.Projectile();
                    auto second = w.Projectile();
                    w.FirstContact(*first, enemy);
                    w.FirstContact(*second, enemy);
                    w.Hit(*first, enemy);
                    w.Hit(*second, enemy);
                    w.Hit(*first, enemy);
                },
                {"10 fx2 cb", "10 fx2 cb", "10 fx0"}, 1, 2, 2},
        HitCase{"TheDamageHookChangesRequestsNotTheRecord", kEveryHit,
                [](auto& w, auto& enemy, auto&) {
                    // 10 times 2.5 is 25 on both hits. Were the scaled value written back to the
                    // record, the second hit would come out at 62.5.
                    auto p = w.Projectile();
                    w.FirstContact(*p, enemy);
                    w.Hit(*p, enemy);
                    w.Hit(*p, enemy);
                },
                {"25 fx2 cb", "25 fx2 cb"}, 2, 1, 1, 2.5f},
        HitCase{"AHitWithoutItsFirstContactIsDropped", kFirstHitOnly,
                [](auto& w, auto& enemy, auto&) {
                    // No contact was played, so there is no record to build a request from; the
                    // hit leaves one error and nothing else.
                    test_support::LogCapture log;
                    auto p = w.Projectile();
                    w.Hit(*p, enemy);
                    // A failed assertion here returns from the lambda only, and the checks of the
                    // calling test still run.
                    ASSERT_EQ(log.Errors().size(), 1u);
                    EXPECT_EQ(log.Errors()[0],
                              fmt::format("Skill '1_1_1001': a hit on fighter {0} without its first contact is dropped",
                                          enemy.Id()));
                },
                {}, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

// Reporting a hit on allies is a separate call from the hit itself. The hit queues one request;
// the report that follows must not queue a second one.
TEST(HitPipelineTest, AnAllyHitIsReportedToTheCasterWithoutDamage) {
    HitPipelineTestWorld w;
    core::Entity& ally = w.Fighter("hero", 1.0f);
    w.Cast(kFirstHitOnly);
    // Built to hit allies and not enemies, the reverse of the projectiles in the cases above.
    auto p = w.Projectile(false, true);
    w.FirstContact(*p, ally);
    w.Hit(*p, ally);
    // Taking the requests also empties the queue, so the check after the report sees only what the
    // report added.
    EXPECT_EQ(w.TakeRequests(ally).size(), 1u);
    skills::Character* const allies[] = {&w.CharacterOf(ally)};
    w.skill->OnProjectileHitAllies(*p, allies);
    EXPECT_TRUE(w.TakeRequests(ally).empty());
}

// A cast's contact records go back to the thread's spares when it ends, and
// the next cast takes them over: it must know none of the old contacts, even
// of a projectile in the same memory as the ended one, and play its own as a
// first cast does.
TEST(HitPipelineTest, ACastAfterAnotherKnowsNoneOfItsContacts) {
    HitPipelineTestWorld w;
    AddHitRules(w);
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    core::Entity& other = w.Fighter("monster", 1.5f);
    std::optional<testing::PlacedProjectile> slot;
    // Emplacing into the optional destroys what it held and builds the new projectile in the same
    // storage, which gives the second cast a projectile at the first one's address.
    const auto projectileInSlot = [&]() -> Projectile& {
        return slot.emplace(*w.skill, w.world.environment, *w.frame, true, false);
    };
    w.Cast(kFirstHitOnly, KnockbackOnHitbox());
    Projectile* const ended = &projectileInSlot();
    w.FirstContact(*ended, enemy);
    w.FirstContact(*ended, other);
    w.Hit(*ended, enemy);
    EXPECT_EQ(Describe(w.TakeRequests(enemy)), (std::vector<std::string>{"10 fx2 cb"}));
    // The projectile was built on the skill, so it goes first and the skill after it.
    slot.reset();
    w.skill.reset();

    w.Cast(kFirstHitOnly, KnockbackOnHitbox());
    Projectile& p = projectileInSlot();
    // Checks the premise of the test: if the addresses differed, a stale record could not be
    // mistaken for a new one and the rest would prove nothing.
    ASSERT_EQ(&p, ended);
    // The world's log runs on through both casts, so only the difference belongs to the second.
    const int soundsBefore = w.LogCount("env PlaySfx Sfx/impact");
    {
        test_support::LogCapture log;
        // This fighter was touched in the first cast only. With a leftover record the hit would be
        // accepted in silence; the error shows that the contact is unknown.
        w.Hit(p, other);
        EXPECT_EQ(log.Errors().size(), 1u) << "a contact of the ended cast";
    }
    // This fighter was touched and hit in the first cast. Its new contact must bring a full first
    // hit again, not go on from a record whose effects are already spent.
    w.FirstContact(p, enemy);
    w.Hit(p, enemy);
    w.Hit(p, enemy);
    EXPECT_EQ(Describe(w.TakeRequests(enemy)), (std::vector<std::string>{"10 fx2 cb", "10 fx0"}));
    EXPECT_TRUE(w.TakeRequests(other).empty());
    EXPECT_EQ(w.LogCount("env PlaySfx Sfx/impact") - soundsBefore, 1);
}

ModifierConfig CameraRule(ModifierType kind, std::unique_ptr<CameraFxConfig> camera) {
    // The trigger is the target's death, yet the test below sees the effects at the first contact:
    // for camera rules the trigger does not hold them back.
    ModifierConfig rule = HitRule(TriggerType::OnDeath, kind);
    rule.cameraFxConfig = std::move(camera);
    return rule;
}

// Three of the four rules can play, in the order they were added, so two contacts give six log
// lines. The rule in the middle that cannot play is skipped without stopping those after it.
TEST(HitPipelineTest, EachFirstContactPlaysTheCameraEffectsItsRulesName) {
    HitPipelineTestWorld w;
    // The effect's own type decides what plays, whatever the rule's kind.
    w.SkillRules().push_back(CameraRule(ModifierType::CameraFxZoomToTarget, std::make_unique<CameraSlowMotionConfig>()));
    w.SkillRules().push_back(
        CameraRule(ModifierType::CameraFxShake, std::make_unique<CameraCinematicMoveToRelativePositionConfig>()));
    w.SkillRules().push_back(CameraRule(ModifierType::CameraFxSlowMotion, std::make_unique<CameraZoomToTargetConfig>()));
    w.SkillRules().push_back(CameraRule(ModifierType::CameraFxShake, std::make_unique<CameraShakeConfig>()));
    core::Entity& first = w.Fighter("monster", 1.0f);
    core::Entity& second = w.Fighter("monster", 2.0f);
    w.Cast(kPlain);
    // Capturing starts after the cast, so the error comes from a contact. It appears once for two
    // contacts, so the skipped rule is not reported again. Rules are numbered from 0, which makes
    // the second one rule 1.
    test_support::LogCapture log;
    auto p = w.Projectile();
    w.FirstContact(*p, first);
    w.FirstContact(*p, second);
    EXPECT_EQ(w.world.log->Starting("env PlayCameraFx"),
              (std::vector<std::string>{"env PlayCameraFx SlowMotion by 900", "env PlayCameraFx ZoomToTarget by 900",
                                        "env PlayCameraFx Shake by 900", "env PlayCameraFx SlowMotion by 900",
                                        "env PlayCameraFx ZoomToTarget by 900", "env PlayCameraFx Shake by 900"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Skill '1_1_1001': modifier rule 1 is skipped: Cannot play camera fx "
                                                     "of type CinematicMoveToRelativePosition"});
}

// Throws at each notice, to show that the pipeline catches a listener's exception and does not
// lose the hit.
class FailingListener final : public OnHitTargetListener {
public:
    void OnHitTarget(Character&, std::span<Character* const>) override { throw std::runtime_error("listener broke"); }
};

TEST(HitPipelineTest, AFailingListenerOrSoundIsLoggedAndTheHitGoesOn) {
    HitPipelineTestWorld w;
    // The rule is left without its sound config, so playing it fails.
    ModifierConfig sound = HitRule(TriggerType::OnHitTarget, ModifierType::SoundFx);
    w.SkillRules().push_back(std::move(sound));
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    FailingListener failing;
    w.castListener = &failing;
    w.Cast(kEveryHit);
    test_support::LogCapture log;
    auto p = w.Projectile();
    w.FirstContact(*p, enemy);
    w.Hit(*p, enemy);
    EXPECT_EQ(w.TakeRequests(enemy).size(), 1u);
    // The order follows the stages: the listener fails at the first contact, the sound at the hit.
    // The request is queued in spite of both.
    ASSERT_EQ(log.Errors().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the text after the line break open.
    EXPECT_EQ(log.Errors()[0].rfind("listener broke\n", 0), 0u) << log.Errors()[0];
    EXPECT_EQ(log.Errors()[1].rfind("Sound fx config is null\n", 0), 0u) << log.Errors()[1];
}

// An empty list has to be noticed before a sound is drawn. A needless draw would shift the shared
// random stream and change the rolls that come after it.
TEST(HitPipelineTest, ARandomSoundRuleWithoutSoundsPlaysAndDrawsNothing) {
    HitPipelineTestWorld w;
    ModifierConfig sounds = HitRule(TriggerType::OnHitTarget, ModifierType::SoundFxRandomly);
    sounds.soundFxRandomlyConfig = std::make_unique<records::SoundFxRandomlyConfig>();
    w.SkillRules().push_back(std::move(sounds));
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    w.Cast(kEveryHit);
    auto p = w.Projectile();
    w.FirstContact(*p, enemy);
    w.Hit(*p, enemy);
    EXPECT_EQ(w.TakeRequests(enemy).size(), 1u);
    EXPECT_EQ(w.LogCount("env PlaySfx"), 0);
    // The one draw is the ignore-defence roll of the melee first contact.
    EXPECT_EQ(w.world.environment.Draws().Draws(), 1);
}

// The immunities a request carries are the target's at that hit.
class ShieldOfDamageTypes final : public TimedModifier {
public:
    // Covers physical and magical damage but not pure, so the test can tell the listed types from
    // a blanket immunity.
    class Record final : public ImmuneModifier::ImmuneInfo {
    public:
        float SuccessRate() const override { return 1.0f; }
        float Duration() const override { return 100.0f; }
        bool ShouldPlayLoopVfx() const override { return false; }
        bool ShouldPlayFlashVfx() const override { return false; }
        bool Physical() const override { return true; }
        bool Magical() const override { return true; }
        bool Pure() const override { return false; }
        bool IsLifeCycleDependOnParentSkill() const override { return false; }
    };

    skills::ModifierType Type() const override { return skills::ModifierType::Immune; }
    float Duration() const override { return 100.0f; }
    bool IsBuff() const override { return true; }
    void OnAttach(Character&) override {}
    void OnDetach(Character&) override {}
    // A std::any gives its value back only under the exact type it was stored with, hence the cast
    // to a pointer to the base. The pointer refers to a member, so it is valid only as long as
    // this modifier lives.
    std::vector<std::any> Cookies() const override { return {static_cast<const ImmuneModifier::ImmuneInfo*>(&record)}; }

private:
    Record record;
};

// Unlike the damage shield, this immunity does not stop the request; it is written into it. Both
// requests are read after the shield went on, and the first still lists no immunity, so the types
// are noted at the hit and not looked up later.
TEST(HitPipelineTest, EachRequestCarriesTheTargetsImmunitiesAtThatHit) {
    HitPipelineTestWorld w;
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    w.Cast(kPlain);
    auto p = w.Projectile();
    w.FirstContact(*p, enemy);
    w.Hit(*p, enemy);
    auto shield = std::make_shared<ShieldOfDamageTypes>();
    w.CharacterOf(enemy).AddModifier(shield);
    w.Hit(*p, enemy);
    const auto requests = w.TakeRequests(enemy);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].targetImmuneTypes.empty());
    EXPECT_EQ(requests[1].targetImmuneTypes,
              (std::vector<battle::ImmuneType>{battle::ImmuneType::Magical, battle::ImmuneType::Physical}));
}

// The cast-skill action of this world's caster, which has no entity, fails
// with "caster entity is null": the moment it fails is the moment the rule
// fired.
void AddCastSkillRule(HitPipelineTestWorld& w) {
    ModifierConfig castSkill = HitRule(TriggerType::OnHitTarget, ModifierType::CastSkill);
    castSkill.castSkillConfig = std::make_unique<records::CastSkillConfig>();
    castSkill.castSkillConfig->skillOrder = 1;
    w.SkillRules().push_back(std::move(castSkill));
}

// The rule has to fire inside the first contact: the test makes no hit, and the shield would keep
// a hit from dealing damage anyway.
TEST(HitPipelineTest, AWindboxFiresItsCastSkillRulesAtTheFirstContactEvenWithoutDamage) {
    HitPipelineTestWorld w;
    AddCastSkillRule(w);
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    w.CharacterOf(enemy).AddModifier(DamageShield());
    w.Cast({true, true, true});
    auto p = w.Projectile();
    try {
        w.FirstContact(*p, enemy);
        // FAIL records the failure and returns, so the catch below sees only what the contact
        // throws.
        FAIL() << "the cast-skill rule did not fire";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "caster entity is null");
    }
}

// The contact and the hit must pass without firing the rule; it waits in the request's callback
// and runs when the damage is reported as dealt.
TEST(HitPipelineTest, OtherFramesFireTheirCastSkillRulesWhenTheDamageIsDealt) {
    HitPipelineTestWorld w;
    AddCastSkillRule(w);
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    w.Cast(kFirstHitOnly);
    auto p = w.Projectile();
    w.FirstContact(*p, enemy);
    w.Hit(*p, enemy);
    const auto requests = w.TakeRequests(enemy);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(requests[0].onDamageDealt);
    try {
        // The 4 stands for the damage that was really dealt, which need not equal the 10 that was
        // requested.
        requests[0].onDamageDealt(4.0f);
        FAIL() << "the cast-skill rule did not fire";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "caster entity is null");
    }
}

TEST(HitPipelineTest, AFirstHitOnlyContactHandsItsCallbackToItsFirstHitInsteadOfCopyingIt) {
    // The contact's callback fires the cast-skill rules, then tells the
    // target; the first hit takes it over, so it allocates no more than the
    // second, which gets none. An earlier projectile's contact and hit warm
    // the target's queue up.
    HitPipelineTestWorld w;
    AddCastSkillRule(w);
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    w.Cast(kFirstHitOnly);
    std::vector<std::string> requests;
    const auto hitAllocations = [&](Projectile& projectile) {
        // Only the hit lies between the two readings. Taking and describing the requests allocates
        // too, so that comes after the count.
        const std::size_t before = testsupport::AllocationCount();
        w.Hit(projectile, enemy);
        const std::size_t allocations = testsupport::AllocationCount() - before;
        for (const std::string& request : Describe(w.TakeRequests(enemy))) requests.push_back(request);
        return allocations;
    };
    auto warmUp = w.Projectile();
    w.FirstContact(*warmUp, enemy);
    // The count is dropped: this hit is there to let the queue grow to its size, so that its
    // growth is not charged to the first measured hit.
    hitAllocations(*warmUp);
    auto p = w.Projectile();
    w.FirstContact(*p, enemy);
    const std::size_t first = hitAllocations(*p);
    const std::size_t second = hitAllocations(*p);
    // Copying the callback would probably cost the first hit an allocation that the second does
    // not have; equal counts show that it was moved.
    EXPECT_EQ(first, second);
    // The cast-skill rule is no status effect, hence fx0. The first two lines are the first hits
    // of the two projectiles, each with its callback; the third is the repeated hit, which has
    // none left.
    EXPECT_EQ(requests, (std::vector<std::string>{"10 fx0 cb", "10 fx0 cb", "10 fx0"}));
}

// Hears the damage its fighter takes.
class DamageEar final : public TimedModifier {
public:
    skills::ModifierType Type() const override { return skills::ModifierType::Attack; }
    float Duration() const override { return 100.0f; }
    bool IsBuff() const override { return true; }
    void OnAttach(Character&) override {}
    void OnDetach(Character&) override {}
    // Keeps the amounts in the order they arrive, so a missing or doubled notice shows up in the
    // list.
    void OnTargetTakingDamage(float damage) override { heard.push_back(damage); }

    std::vector<float> heard;
};

// The request sits in the target's queue and may be dealt after the cast is over, so its callback
// must not rely on the projectile or the skill still being there.
TEST(HitPipelineTest, TheDealtDamageCallbackOutlivesTheSkillAndStillReachesTheTarget) {
    HitPipelineTestWorld w;
    AddCastSkillRule(w);
    core::Entity& enemy = w.Fighter("monster", 1.0f);
    auto ear = std::make_shared<DamageEar>();
    ASSERT_TRUE(w.CharacterOf(enemy).AddModifier(ear));
    w.Cast(kFirstHitOnly);
    auto p = w.Projectile();
    w.FirstContact(*p, enemy);
    w.Hit(*p, enemy);
    const auto requests = w.TakeRequests(enemy);
    // The projectile goes before the skill it was built on, and both go before the callback runs.
    p.reset();
    w.skill.reset();
    // The cast-skill rule belongs to the skill, which is gone: it does
    // nothing; the target still hears of the damage.
    EXPECT_NO_THROW(requests[0].onDamageDealt(4.0f));
    EXPECT_EQ(ear->heard, std::vector<float>{4.0f});
}

// Runs the whole battle from a seed and returns what can be seen of it as text. Equal seeds must
// give equal lists, which holds only while each random choice comes from the seeded stream and is
// taken in a fixed order.
TEST(HitPipelineTest, TheSameSeedGivesTheSameRequests) {
    const auto play = [](int32_t seed) {
        HitPipelineTestWorld w(seed);
        ModifierConfig sounds = HitRule(TriggerType::OnHitTarget, ModifierType::SoundFxRandomly);
        sounds.soundFxRandomlyConfig = std::make_unique<records::SoundFxRandomlyConfig>();
        sounds.soundFxRandomlyConfig->audioClipPaths = {"Sfx/a", "Sfx/b", "Sfx/c"};
        w.SkillRules().push_back(std::move(sounds));
        core::Entity& first = w.Fighter("monster", 1.0f);
        core::Entity& second = w.Fighter("monster", 2.0f);
        w.Cast({true, false, false, 0.5f});
        std::vector<std::string> outcome;
        // Six projectiles against two targets give the rolls many chances to differ, so two seeds
        // are unlikely to agree by luck.
        for (int wave = 0; wave < 6; ++wave) {
            auto p = w.Projectile();
            for (core::Entity* target : {&first, &second}) {
                w.FirstContact(*p, *target);
                w.Hit(*p, *target);
                for (const auto& request : w.TakeRequests(*target)) {
                    // Records the result of the ignore-defence roll next to the damage; the sound
                    // lines added after the loop show which clips were drawn.
                    outcome.push_back(fmt::format("{0} {1} {2}", target->Id(), request.damage, request.isIgnoreDef));
                }
            }
        }
        for (const auto& line : w.world.log->Starting("env PlaySfx")) outcome.push_back(line);
        return outcome;
    };
    const auto once = play(7);
    EXPECT_EQ(once, play(7));
    // Without this check, a pipeline that ignored its seed and played the same way each time would
    // pass the comparison above.
    EXPECT_NE(once, play(8));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
