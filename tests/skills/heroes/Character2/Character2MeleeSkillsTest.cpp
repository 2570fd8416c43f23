// Hero 2's melee strikes: the third combo strike's ghost sound and its
// frame-ordered effects, the air-cast strike's knockbacks and the falling
// strike's knockdowns and landings.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/Event.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/heroes/Character2/Character2ComboAttack3.h"
#include "skills/heroes/Character2/Character2Skill3.h"
#include "skills/heroes/Character2/Character2Skill6.h"
#include "skills/heroes/Character2/Character2Skill6LandingWatch.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using namespace Character2;
using testing::FramesOf;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "sfx/swing";

std::shared_ptr<const ObjectTemplate> Effect(const std::string& name) {
    auto parsed = platform::engine::SceneTemplate::Parse(name, R"({"name": ")" + name + R"("})");
    return std::make_shared<const SceneObjectTemplate>(name, parsed.Value());
}

battle::DamageInfo EmptyHit() {
    return battle::DamageInfo(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
}

std::shared_ptr<DefaultKnockBackInfo> Knockback(float distance) {
    return std::make_shared<DefaultKnockBackInfo>(1.0f, std::make_unique<DefaultDashInfo>(distance, 0.1f), 1.0f, true,
                                                  false, true, false);
}

std::shared_ptr<DefaultKnockdownInfo> Knockdown(float height) {
    return std::make_shared<DefaultKnockdownInfo>(1.0f, 1.0f, height, 0.2f, 0.3f, 0.5f, 1.0f, true, false, false,
                                                  0.0f, false);
}

class Character2MeleeSkillsTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    Character2MeleeSkillsTest() { config->duration = 2.0f; }
    int Logged(const std::string& line) { return static_cast<int>(world.log->Starting(line).size()); }
    std::string Hero() { return "fighter " + std::to_string(Caster().Id()) + " "; }
};

// --- The third combo strike ---

TEST_F(Character2MeleeSkillsTest, TheFirstLatestSoundToFirePlaysTheSoundOfTheChosenGhost) {
    const std::vector<std::string> sounds = {"sfx/ghost0", "sfx/ghost1", "sfx/ghost2"};
    auto ghosts = EventFrame::OfVfx(0.05f, {Effect("GhostA"), Effect("GhostB"), Effect("GhostC")}, false, false, false,
                                    CoordinateOrigin::CasterPosition, {});
    const Vfx& chosen = *ghosts->Vfx();
    const auto index = static_cast<std::size_t>(
        std::find(chosen.VfxTemplates().begin(), chosen.VfxTemplates().end(), chosen.VfxTemplate()) -
        chosen.VfxTemplates().begin());
    auto& combo = Cast<Character2ComboAttack3>(
        FramesOf(std::move(ghosts), EventFrame::OfSfx(0.1f, kSwingSound, 1.0f), EventFrame::OfSfx(0.3f, sounds[0], 1.0f),
                 EventFrame::OfSfx(0.3f, sounds[1], 1.0f), EventFrame::OfSfx(0.3f, sounds[2], 1.0f)));
    EXPECT_FLOAT_EQ(combo.GhostSfxFrame(), 0.3f);
    EXPECT_EQ(combo.GhostChosenSfxPath(), sounds[index]);
    Step(25);
    const std::vector<std::string> played = world.log->Starting("env PlaySfx");
    ASSERT_EQ(played.size(), 4u);
    EXPECT_NE(played[0].find("sfx/swing"), std::string::npos) << "an earlier sound plays as it is";
    EXPECT_NE(played[1].find(sounds[index]), std::string::npos) << "the first at the latest time: the ghost's";
}

TEST_F(Character2MeleeSkillsTest, ComboDamageFrameKKeepsOnlyEffectKInTheOrderOfFirstHits) {
    auto& combo = Cast<Character2ComboAttack3>();
    auto first = HitboxFrame(0.5f);
    auto second = HitboxFrame(0.1f);
    const auto stun = std::make_shared<DefaultStunInfo>(1.0f, 1.0f, false, 0.0f);
    const auto def = std::make_shared<DefaultDefInfo>(1.0f, 2.0f, -0.2f);
    const auto hit = [&] {
        battle::DamageInfo info = EmptyHit();
        info.AddDefInfo(def);
        info.AddStunInfo(stun);
        return info;
    };
    struct Case {
        const char* name;
        EventFrame* frame;
        std::size_t defs, stuns;
    };
    for (const Case c : {Case{"the frame that hit first: effect 0", first.get(), 1, 0},
                         Case{"the next: effect 1, defence cleared", second.get(), 0, 1},
                         Case{"the first again keeps its place", first.get(), 1, 0}}) {
        SCOPED_TRACE(c.name);
        battle::DamageInfo info = hit();
        combo.PostModifierInfoAddition(*c.frame, info);
        EXPECT_EQ(info.defInfos.size(), c.defs);
        EXPECT_EQ(info.stunInfos.size(), c.stuns);
    }
}

// --- Knockback and knockdown entries by damage frame ---

TEST_F(Character2MeleeSkillsTest, TheAirStrikesFirstFrameKnocksBackWithEntryZeroAndLaterFramesWithEntryOne) {
    auto& strike = Cast<Character2Skill3>();
    EXPECT_TRUE(strike.IsInterruptibleWhileChanneling());
    auto first = HitboxFrame(0.0f);
    auto second = HitboxFrame(0.2f);
    const auto a = Knockback(1.0f);
    const auto b = Knockback(2.0f);
    struct Case {
        const char* name;
        EventFrame* frame;
        const KnockbackModifier::KnockbackInfo* kept;
    };
    for (const Case c : {Case{"first frame: A", first.get(), a.get()}, Case{"again: A", first.get(), a.get()},
                         Case{"second frame: B", second.get(), b.get()},
                         Case{"from then on every frame: B", first.get(), b.get()}}) {
        SCOPED_TRACE(c.name);
        battle::DamageInfo info = EmptyHit();
        info.AddKnockbackInfo(a);
        info.AddKnockbackInfo(b);
        strike.PostModifierInfoAddition(*c.frame, info);
        ASSERT_EQ(info.knockbackInfos.size(), 1u);
        EXPECT_EQ(info.knockbackInfos[0].get(), c.kept);
    }
    battle::DamageInfo single = EmptyHit();
    single.AddKnockbackInfo(a);
    strike.PostModifierInfoAddition(*first, single);
    EXPECT_TRUE(single.knockbackInfos.empty()) << "entry 0 goes; a missing entry 1 is skipped";
}

TEST_F(Character2MeleeSkillsTest, TheAirStrikePlaysItsOwnAnimationInTheAirAtTheConfiguredSpeed) {
    config->animationName = "Skill3";
    config->scaleTime = 1.5f;
    config->extras = R"({"castingAnimationOnAir": "Skill3_Air"})";
    struct Case {
        const char* name;
        bool onGround;
        const char* animation;
    };
    for (const Case c : {Case{"on the ground", true, "Skill3"}, Case{"in the air", false, "Skill3_Air"}}) {
        SCOPED_TRACE(c.name);
        Caster().SetOnGround(c.onGround);
        Cast<Character2Skill3>();
        EXPECT_EQ(Caster().CurrentAnimationName(), c.animation);
    }
    EXPECT_EQ(Logged(Hero() + "AdjustCurrentAnimationSpeed 1.5"), 1) << "in the air only";
}

TEST_F(Character2MeleeSkillsTest, TheFallingStrikeDropsTheFirstKnockdownsFrameByFrame) {
    for (int i = 0; i < 3; ++i) {
        EventFrameConfig damage;
        damage.eventType = static_cast<int32_t>(EventType::Damage);
        config->eventFrameConfigs.push_back(std::move(damage));
    }
    auto& fall = Cast<Character2Skill6>();
    EXPECT_EQ(fall.DamageFrameCount(), 3u);
    const auto a = Knockdown(1.0f);
    const auto b = Knockdown(2.0f);
    const auto c3 = Knockdown(3.0f);
    auto frames = FramesOf(HitboxFrame(0.0f), HitboxFrame(0.1f), HitboxFrame(0.2f));
    struct Case {
        const char* name;
        std::size_t frame;
        std::vector<const KnockdownModifier::KnockdownInfo*> kept;
    };
    for (const Case& c : {Case{"first: all three", 0, {a.get(), b.get(), c3.get()}},
                          Case{"middle: the last two", 1, {b.get(), c3.get()}},
                          Case{"last: the last one", 2, {c3.get()}}}) {
        SCOPED_TRACE(c.name);
        battle::DamageInfo info = EmptyHit();
        for (const auto& record : {a, b, c3}) info.AddKnockdownInfo(record);
        fall.PostModifierInfoAddition(*frames[c.frame], info);
        std::vector<const KnockdownModifier::KnockdownInfo*> kept;
        for (const auto& record : info.knockdownInfos) kept.push_back(record.get());
        EXPECT_EQ(kept, c.kept);
    }
}

// --- The falling strike's landings ---

TEST_F(Character2MeleeSkillsTest, ALandingWithinHalfASecondKeepsTheFallLoopAndALaterOneLands) {
    struct Case {
        const char* name;
        int steps;
        bool lands;
    };
    for (const Case c : {Case{"at 0.2 s: still falling", 10, false}, Case{"at 0.6 s: lands", 30, true}}) {
        SCOPED_TRACE(c.name);
        world.log->Clear();
        Cast<Character2Skill6>();
        EXPECT_EQ(Logged(Hero() + "QueueAnimation Fall_Loop"), 1);
        Caster().PlayAnimation("Fall_Loop");
        Step(c.steps);
        events.NotifyFallEnd(nullptr, battle::EventArgs::Empty());
        EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), c.lands ? 1 : 0);
        EXPECT_EQ(Logged(Hero() + "QueueAnimation Idle"), c.lands ? 1 : 0);
        skill->OnFinish(Caster());
    }
}

class Character2Skill6WatchTest : public Character2MeleeSkillsTest {
protected:
    Character2Skill6LandingWatch* Watch() { return CasterEntity().GetComponent<Character2Skill6LandingWatch>(); }
    void CutShortInTheAir() {
        Caster().SetOnGround(false);
        Cast<Character2Skill6>();
        Step(5);
        skill->Interrupt();
        skill->OnPreFinish(Caster());
        skill->OnFinish(Caster());
    }
    void Land() { events.NotifyFallEnd(nullptr, battle::EventArgs::Empty()); }
};

TEST_F(Character2Skill6WatchTest, CutShortInTheAirTheHeroFallsOnAndLandsAfterTheCastIsGone) {
    CutShortInTheAir();
    skill.reset();
    ASSERT_NE(Watch(), nullptr);
    EXPECT_TRUE(Watch()->IsListening());
    EXPECT_EQ(Caster().CurrentAnimationName(), "Fall_Loop");
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 1);
    EXPECT_EQ(Logged(Hero() + "QueueAnimation Idle"), 1);
    EXPECT_FALSE(Watch()->IsListening()) << "it goes at the landing";
    Caster().PlayAnimation("Fall_Loop");
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 1) << "and hears no later landing";
}

TEST_F(Character2Skill6WatchTest, ALandingOutsideTheFallLoopKeepsWatchingAndASecondCutKeepsOneWatch) {
    CutShortInTheAir();
    Caster().PlayAnimation("BeHit");
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 0);
    EXPECT_TRUE(Watch()->IsListening());
    CutShortInTheAir();
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 1) << "one watch per hero";
}

TEST_F(Character2Skill6WatchTest, TheWatchGoesWhenTheHeroDiesOrItsEntityLeavesWithTheBattle) {
    CutShortInTheAir();
    events.NotifyDie(nullptr, battle::EventArgs::Empty());
    EXPECT_FALSE(Watch()->IsListening()) << "at the death";
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 0);
    CutShortInTheAir();
    ASSERT_TRUE(Watch()->IsListening());
    skill.reset();
    CasterEntity().Delete();
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 0) << "gone with the hero's entity";
}

TEST_F(Character2Skill6WatchTest, CutShortOnTheGroundNothingWatches) {
    Caster().SetOnGround(true);
    Cast<Character2Skill6>();
    skill->Interrupt();
    EXPECT_EQ(Watch(), nullptr);
    Caster().PlayAnimation("Fall_Loop");
    Land();
    EXPECT_EQ(Logged(Hero() + "PlayAnimation Fall_Idle"), 0) << "the interrupted cast no longer listens";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
