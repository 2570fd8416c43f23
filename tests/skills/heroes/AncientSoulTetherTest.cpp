/*
 * Checks a skill that ties the hero to one target, moves attack and defence from the target to the
 * hero step by step, and shows a line and head effects while it lasts. The fixture casts the skill
 * with a line frame, links it through Activate or a projectile's first contact, and then drives it
 * with Step. Stats are read back from the fighters' components, and effects are followed from the
 * test scene to the pool that takes them back. Updates are 20 ms, so 50 of them make one drain
 * interval.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "av/effects/VfxAncient7005Controller.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/LineRenderer.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/heroes/Ancient/Ancient7005Skill.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/RecordingEffectPool.h"
#include "support/skills/FighterEntityWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillExtraStatType;
using platform::engine::SceneObject;
using Tether = Ancient::Ancient7005Skill;
using testing::FramesOf;

// Parsed from inline JSON, so no asset has to be loaded. The controller component named here is
// the one the skill's line needs.
std::shared_ptr<const ObjectTemplate> TetherLineTemplate() {
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Effect/Skill/Ancient/7005/Tether", R"({"name": "Tether", "components": [{"type": "VfxAncient7005Controller"}]})");
    return std::make_shared<SceneObjectTemplate>("Effect/Skill/Ancient/7005/Tether", parsed.Value());
}

// The tether of a hero with attack 100 and defence 40 (bonuses 0.1 of attack
// and 0.2 of defence per step, a link of at most 5 s) on a monster with
// attack 100 and defence 50, 3 ahead; a range of 6, a step every second;
// both fighters have heads 2 up. Effects come from the test scene and go
// back to the recording pool; every effect carries a line controller.
class SoulTetherTest : public ::testing::Test, public testing::KindTestBattle {
public:
    SoulTetherTest() {
        core::KRELCoroutiner::UseTime(time);
        extraStats = {{SkillExtraStatType::attackBonus, 0.1},
                      {SkillExtraStatType::defBonus, 0.2},
                      {SkillExtraStatType::duration, 5.0}};
        config->extras = R"({"maxRange": 6, "interval": 1})";
        // Longer than the 5 s link, so in the duration case it is the link's own limit that breaks
        // it and not the end of the cast.
        config->duration = 8.0f;
        world.environment.SetEffectScene(&scene, [this](SceneObject& effect) {
            // Ties the effect to the pool, without which Returned() could not find it later.
            testing::RecordingEffectPool::Prepare(pool, effect);
            effect.AddComponent<platform::render::LineRenderer>().SetWidthMultiplier(0.4f);
            effect.AddComponent<av::VfxAncient7005Controller>();
        });
        world.environment.MakeEffectsByPath();
        // Sized to the whole index so that looking up any effect is valid; just the two loops have
        // a path.
        std::vector<EffectEditorInfo> entries(kEffectPathIndexCount);
        entries[static_cast<std::size_t>(EffectPathIndex::AttackUpLoop)].path = "Effect/Fx/AttackUpLoop";
        entries[static_cast<std::size_t>(EffectPathIndex::AttackDownLoop)].path = "Effect/Fx/AttackDownLoop";
        table = std::make_unique<HackToolsForEffector>(std::move(entries));
        world.environment.SetEffectPaths(table.get());
        GiveView(CasterEntity());
        GiveView(monster);
        CasterEntity().GetComponent<battle::HealthComponent>()->originalDef = 40.0f;
        monster.GetComponent<battle::HealthComponent>()->originalDef = 50.0f;
    }
    // The skill goes first. It lives in a base class, so it would otherwise outlive the pool and
    // the effect table declared here, which its clean-up may still use, as well as the coroutine
    // host.
    ~SoulTetherTest() override {
        skill.reset();
        core::KRELCoroutiner::DestroyHost();
    }

    // The line frame is due at once, but the skill holds it back until there is a target.
    Tether& CastTether() {
        return Cast<Tether>(FramesOf(EventFrame::OfVfx(0.0f, {TetherLineTemplate()}, false, false, false,
                                                       CoordinateOrigin::CasterPosition, {0.0f, 0.0f})));
    }
    // Links directly, skipping the projectile. The reference points into the fixture's `skill` and
    // dies with it.
    Tether& Linked() {
        Tether& tether = CastTether();
        tether.Activate(CharacterOf(monster));
        return tether;
    }
    static float Attack(core::Entity& fighter) { return fighter.GetComponent<battle::AttackComponent>()->CurAttackDamage(); }
    static float Def(core::Entity& fighter) { return fighter.GetComponent<battle::HealthComponent>()->CurDef(); }
    void MoveMonsterTo(Vector3 at) { monster.GetComponent<battle::CharacterMediatorComponent>()->SetPosition(at); }
    // Looks the effect up by name in the pool's list. A null effect counts as not returned, so a
    // line that was never made fails the check.
    bool Returned(const SceneObject* effect) const {
        return effect != nullptr &&
               std::find(pool->returned.begin(), pool->returned.end(), effect->Name()) != pool->returned.end();
    }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<testing::RecordingEffectPool> pool = std::make_shared<testing::RecordingEffectPool>();
    std::unique_ptr<HackToolsForEffector> table;
    core::Entity& monster = Monster({-3.0f, 0.0f, 0.0f});
};

// Each step adds the same share of a fighter's own base, with no compounding: attack goes 110,
// 120, 130 and not 110, 121. Defence differs per side, 0.2 x 40 = 8 gained by the hero and 0.2 x
// 50 = 10 lost by the monster.
TEST_F(SoulTetherTest, EachStepDrainsAGrowingMultipleOfTheBaseStats) {
    Tether& tether = Linked();
    struct Drained {
        int updates;
        float heroAttack, heroDef, monsterAttack, monsterDef;
    };
    // The first step comes at the first update after the link, then one a
    // second (whole updates of 20 ms counted down).
    const std::vector<Drained> steps = {
        {1, 110.0f, 48.0f, 90.0f, 40.0f},
        {45, 110.0f, 48.0f, 90.0f, 40.0f},
        {10, 120.0f, 56.0f, 80.0f, 30.0f},
        {50, 130.0f, 64.0f, 70.0f, 20.0f},
    };
    for (const Drained& s : steps) {
        // Updates add up across rows to 1, 46, 56 and 106. Steps fall at updates 1, 51 and 101, so
        // the second row still shows one step and the last shows three.
        Step(s.updates);
        SCOPED_TRACE(tether.StackCount());
        EXPECT_NEAR(Attack(CasterEntity()), s.heroAttack, 1e-3f);
        EXPECT_NEAR(Def(CasterEntity()), s.heroDef, 1e-3f);
        EXPECT_NEAR(Attack(monster), s.monsterAttack, 1e-3f);
        EXPECT_NEAR(Def(monster), s.monsterDef, 1e-3f);
    }
}

TEST_F(SoulTetherTest, TheLineRunsBetweenTheBodiesAndNarrowsAsItStretches) {
    Tether& tether = Linked();
    Step();
    ASSERT_NE(tether.LinkVfx(), nullptr);
    // The reference is kept across the move, so the checks below also show that the line is
    // updated in place.
    const auto& line = *tether.LinkVfx()->GetComponent<platform::render::LineRenderer>();
    ASSERT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.GetPosition(0), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(line.GetPosition(1), (Vector3{-3.0f, 0.0f, 0.0f}));
    // 4.5 away is still inside the range of 6, so the link holds and just its far end moves.
    MoveMonsterTo({-4.5f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(line.GetPosition(1), (Vector3{-4.5f, 0.0f, 0.0f}));
    EXPECT_EQ(tether.HeadVfxs().size(), 2u) << "the hero's and the target's";
    for (const auto& head : tether.HeadVfxs()) EXPECT_NE(head.vfx.Get(), nullptr);
}

// A break takes away the line but keeps the stats already drained; those go back when the skill
// finishes. The target's head effect leaves early just when the target dies.
TEST_F(SoulTetherTest, BreakingRemovesTheLineAtOnceButTheStepStaysUntilTheEnd) {
    struct Case {
        const char* name;
        std::function<void(SoulTetherTest&)> breakIt;
        bool targetHeadGone;
    };
    // A distance of 7 is past the range of 6, and 250 updates of 20 ms are the full 5 s of the
    // link.
    const std::vector<Case> cases = {
        {"out of range", [](SoulTetherTest& t) { t.MoveMonsterTo({-7.0f, 0.0f, 0.0f}); }, false},
        {"the target dies", [](SoulTetherTest& t) { testing::FighterEntityWorld::Kill(t.monster); }, true},
        {"the link lasted its duration", [](SoulTetherTest& t) { t.Step(250); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one monster, so it is put back in range and brought back to health
        // before the next link.
        MoveMonsterTo({-3.0f, 0.0f, 0.0f});
        monster.GetComponent<battle::HealthComponent>()->SetCurHealth(100.0f);
        Tether& tether = Linked();
        Step();
        const SceneObject* line = tether.LinkVfx();
        ASSERT_NE(line, nullptr);
        // Both pointers are taken before the break, since the tether drops its line and may
        // shorten its list of heads.
        const SceneObject* targetHead = tether.HeadVfxs().back().vfx.Get();
        c.breakIt(*this);
        // The tether notices the break during an update, not at the moment it happens.
        Step();
        EXPECT_TRUE(tether.IsLinkBroken());
        EXPECT_EQ(tether.LinkVfx(), nullptr);
        EXPECT_TRUE(Returned(line));
        EXPECT_EQ(Returned(targetHead), c.targetHeadGone);
        EXPECT_EQ(tether.HeadVfxs().size(), c.targetHeadGone ? 1u : 2u) << "the hero's stays until the end";
        const float drained = Attack(CasterEntity());
        // How many steps were taken depends on the case: one gives 110, while the case that lasts
        // 5 s gets further. So the value is just compared with the base.
        EXPECT_GT(drained, 100.0f) << "the last step stays";
        // 60 updates are longer than one interval, so a step still running would show.
        Step(60);
        EXPECT_FLOAT_EQ(Attack(CasterEntity()), drained) << "no more steps";
        MoveMonsterTo({-3.0f, 0.0f, 0.0f});
        Step();
        EXPECT_TRUE(tether.IsLinkBroken()) << "a broken tether never forms again";
        tether.OnFinish(Caster());
        EXPECT_FLOAT_EQ(Attack(CasterEntity()), 100.0f);
    }
}

// The drain is undone by removing exactly the tether's own changes, whichever way the cast ends.
// Resetting to base values would wipe out changes made by others.
TEST_F(SoulTetherTest, HoweverTheCastEndsBothFightersGetBackExactlyWhatWasTaken) {
    struct Case {
        const char* name;
        std::function<void(SoulTetherTest&, Tether&)> end;
    };
    // The last case calls no hook at all: destroying the skill must itself give the stats back and
    // return the effects.
    const std::vector<Case> cases = {
        {"finished", [](SoulTetherTest& t, Tether& tether) { tether.OnFinish(t.Caster()); }},
        {"interrupted", [](SoulTetherTest&, Tether& tether) { tether.Interrupt(); }},
        {"the hero died", [](SoulTetherTest&, Tether& tether) { tether.OnDeath(nullptr); }},
        {"the battle ended", [](SoulTetherTest& t, Tether&) { t.skill.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tether& tether = Linked();
        // 2.4 s give three steps, so the hero stands at 130 and the monster at 70 before the end.
        Step(120);
        // Changes made meanwhile by others stay.
        auto* heroAttack = CasterEntity().GetComponent<battle::AttackComponent>();
        const auto other = heroAttack->AddChange(battle::AttackComponent::Stat::AttackDamage, 7.0f);
        // Collected up front, because `tether` dangles after the case that resets the skill.
        std::vector<const SceneObject*> shown{tether.LinkVfx()};
        for (const auto& head : tether.HeadVfxs()) shown.push_back(head.vfx.Get());
        c.end(*this, tether);
        // 100 base plus the foreign 7; the tether's 30 is gone.
        EXPECT_FLOAT_EQ(Attack(CasterEntity()), 107.0f);
        EXPECT_FLOAT_EQ(Def(CasterEntity()), 40.0f);
        EXPECT_FLOAT_EQ(Attack(monster), 100.0f);
        EXPECT_FLOAT_EQ(Def(monster), 50.0f);
        for (const SceneObject* effect : shown) EXPECT_TRUE(Returned(effect)) << effect->Name();
        // Lets the next case start from 100 again.
        heroAttack->RemoveChange(other);
    }
}

TEST_F(SoulTetherTest, ALaterFirstContactDoesNotMoveTheTether) {
    Tether& tether = CastTether();
    // Nearer than the linked monster, 2 against 3, so closeness must not win the tether over
    // either.
    core::Entity& second = Monster({-2.0f, 0.0f, 0.0f});
    auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, testing::RangedSkillBattle::Fields(),
                                                          testing::RangedSkillBattle::Shot());
    testing::PlacedProjectile shot(tether, world.environment, *frame, true, false);
    std::vector<Character*> first{&CharacterOf(monster)};
    std::vector<Character*> later{&CharacterOf(second)};
    tether.OnProjectileHitTargetsForFirstTime(shot, first);
    tether.OnProjectileHitTargetsForFirstTime(shot, later);
    EXPECT_EQ(tether.TargetId(), monster.Id());
    Step();
    // One update brings the first step, and it lands on the first monster alone.
    EXPECT_FLOAT_EQ(Attack(second), 100.0f);
    EXPECT_FLOAT_EQ(Attack(monster), 90.0f);
    EXPECT_EQ(tether.HeadVfxs().size(), 2u);
}

TEST_F(SoulTetherTest, WithoutATargetNothingIsDrainedOrShown) {
    Tether& tether = CastTether();
    // Two seconds, long enough for a linked tether to have drained twice.
    Step(100);
    EXPECT_FALSE(tether.TargetId().has_value());
    EXPECT_EQ(tether.LinkVfx(), nullptr);
    EXPECT_EQ(Logged("env Instantiate"), 0) << "the line frame is held back";
    EXPECT_FLOAT_EQ(Attack(CasterEntity()), 100.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
