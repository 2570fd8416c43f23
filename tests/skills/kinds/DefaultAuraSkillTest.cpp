/*
 * Checks how an aura turns its extras into a window of skill time and applies its buff frames
 * repeatedly within it. Buff frames added before the buffs are set up are held back from the
 * timeline; while the window is open, ActivateBuff is called with them at each interval, and the
 * buff lands one update later. Two small subclasses help: one notes when applications happen, the
 * other marks its buffs as set up from the start. The extras are read while the aura is
 * constructed, so the tests write the config before they cast.
 */
#include "skills/kinds/DefaultAuraSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/events/EventFrame.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;

// An aura that notes the skill time of every application of each held-back
// buff.
class RecordingAura : public DefaultAuraSkill {
public:
    using DefaultAuraSkill::DefaultAuraSkill;
    // The time is noted before the base class does its work, so the record shows when the
    // application was requested and not when the buff landed.
    void ActivateBuff(const EventFrame& buffEventFrame) override {
        appliedAt.push_back(Elapsed());
        DefaultAuraSkill::ActivateBuff(buffEventFrame);
    }
    std::vector<float> appliedAt;
};

// An aura whose buffs are set up by itself, as a relic's is: its buff frames
// join the timeline as they are added.
class SelfSetUpAura : public DefaultAuraSkill {
public:
    // The flag is set in the constructor and so is already in place when the cast adds its frames;
    // set later, it would come after they had been held back.
    explicit SelfSetUpAura(const Dependencies& d) : DefaultAuraSkill(d) { isInitBuffDone = true; }
};

// A default argument is evaluated at every call, so frames made without a mode don't share one.
std::unique_ptr<EventFrame> BuffFrame(BuffTargetModeInfoPtr mode = std::make_shared<SelfBuffTargetModeInfo>()) {
    return EventFrame::OfBuff(0.3f, std::make_shared<AttackBuff>(BuffCommon{std::move(mode), 10.0f, 1.0f, false},
                                                                 BonusValue{0.2f}));
}

class DefaultAuraSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Every buff that lands is noted by its target's id, and refused.
    void NoteBuffTargets() {
        world.buffFactory.Use([this](const EventFrame&, Character&, Character& target) {
            buffedIds.push_back(target.Id());
            return std::shared_ptr<Modifier>();
        });
    }
    std::vector<int32_t> buffedIds;
};

TEST_F(DefaultAuraSkillTest, ItAppliesItsBuffsOnAWindowOfSkillTimeCountedInWholeUpdates) {
    struct Case {
        const char* name;
        const char* extras;
        float scaleTime;
        float step;
        // The window opens at activeFrame / scaleTime and closes duration later, its end included.
        // At twice the speed it opens at 1 / 2 = 0.5 and closes at 0.5 + 1 = 1.5, so the duration
        // isn't divided by the speed.
        std::vector<float> appliedAt;
    };
    const std::vector<Case> cases = {
        // The countdown of 0.5 ends exactly at each second update.
        {"quarter-second updates", R"({"auraInterval": 0.5, "activeFrame": 0.5, "duration": 2})", 1.0f, 0.25f,
         {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}},
        // 0.5 counted down by 0.2 runs out at every third update: 0.6 s apart,
        // and 3.0 is past the window's end at 2.5.
        {"fifth-second updates", R"({"auraInterval": 0.5, "activeFrame": 0.5, "duration": 2})", 1.0f, 0.2f,
         {0.6f, 1.2f, 1.8f, 2.4f}},
        // activeFrame is divided by the playback speed, not by 30.
        {"twice the speed", R"({"auraInterval": 1, "activeFrame": 1, "duration": 1})", 2.0f, 0.25f, {0.5f, 1.5f}},
        // An interval of 0 applies at every update of the window.
        {"no interval", R"({"auraInterval": 0, "activeFrame": 0.5, "duration": 0.5})", 1.0f, 0.25f,
         {0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->extras = c.extras;
        config->scaleTime = c.scaleTime;
        auto& aura = Cast<RecordingAura>(FramesOf(BuffFrame()));
        // Four seconds of updates, 16 at a step of 0.25, run well past the latest window end at
        // 2.5, so an application too many would be recorded.
        Step(static_cast<int>(4.0f / c.step), c.step);
        ASSERT_EQ(aura.appliedAt.size(), c.appliedAt.size());
        // The tolerance absorbs the rounding of summed steps, as 0.2 has no exact float form.
        for (std::size_t i = 0; i < c.appliedAt.size(); ++i) EXPECT_NEAR(aura.appliedAt[i], c.appliedAt[i], 1e-4f);
    }
}

TEST_F(DefaultAuraSkillTest, EachApplicationFiresAtTheNextUpdateOnTheTargetsOfTheBuffFrame) {
    const core::Entity& near = Monster({1.0f, 0.0f, 0.0f});
    Monster({9.0f, 0.0f, 0.0f});
    NoteBuffTargets();
    // The window runs from 0.5 to 0.5 + 0.5 = 1.0, which with an interval of 0.5 gives two
    // applications, at 0.5 and at 1.0.
    config->extras = R"({"auraInterval": 0.5, "activeFrame": 0.5, "duration": 0.5})";
    struct Case {
        const char* name;
        BuffTargetModeInfoPtr mode;
        std::vector<int32_t> buffed;
    };
    const std::vector<Case> cases = {
        {"on the caster", std::make_shared<SelfBuffTargetModeInfo>(), {CasterEntity().Id(), CasterEntity().Id()}},
        {"on the enemies within 3", std::make_shared<EnemyBuffTargetModeInfo>(Vector2{}, 3.0f), {near.Id(), near.Id()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids gather in the fixture, so the first case's entries have to go before the second
        // one counts.
        buffedIds.clear();
        auto& aura = Cast<DefaultAuraSkill>(FramesOf(BuffFrame(c.mode)));
        EXPECT_TRUE(aura.PendingEventFrames().empty()) << "the buff frame is held back";
        // Two updates reach 0.5, where the first application is made, but its buff lands in the
        // third update at 0.75. The eight updates after that bring the second one and show that no
        // third follows.
        Step(2, 0.25f);
        EXPECT_TRUE(buffedIds.empty()) << "the first application waits for the next update";
        Step(1, 0.25f);
        EXPECT_EQ(buffedIds.size(), 1u);
        Step(8, 0.25f);
        EXPECT_EQ(buffedIds, c.buffed);
        EXPECT_EQ(aura.BuffEventFrames().size(), 1u) << "the held-back frame is kept for the next application";
    }
}

TEST_F(DefaultAuraSkillTest, OnlyBuffFramesAreHeldBackAndOnlyUntilTheBuffsAreSetUp) {
    // The window would open at 9 and the test takes no step, so the frame lists show what adding
    // the frames did and nothing else.
    config->extras = R"({"auraInterval": 0.5, "activeFrame": 9, "duration": 1})";
    auto& aura = Cast<DefaultAuraSkill>(FramesOf(BuffFrame(), testing::KindTestBattle::HitboxFrame(0.1f)));
    EXPECT_EQ(aura.BuffEventFrames().size(), 1u);
    ASSERT_EQ(aura.PendingEventFrames().size(), 1u);
    EXPECT_EQ(aura.PendingEventFrames()[0]->Type(), EventType::Damage);

    auto& setUp = Cast<SelfSetUpAura>(FramesOf(BuffFrame()));
    EXPECT_TRUE(setUp.BuffEventFrames().empty());
    ASSERT_EQ(setUp.PendingEventFrames().size(), 1u);
    EXPECT_EQ(setUp.PendingEventFrames()[0]->Type(), EventType::Buff);
}

TEST_F(DefaultAuraSkillTest, ExtrasReadIntoTheRecordKeyByKey) {
    struct Case {
        const char* extras;
        float auraInterval;
        float activeTime;
        float deactiveTime;
    };
    // A key that is left out stays 0 and an unknown key is ignored. The closing time is the sum of
    // the other two: 3 + 1.5 = 4.5.
    for (const Case c : {Case{"", 0.0f, 0.0f, 0.0f}, Case{R"({"auraInterval": 0.25})", 0.25f, 0.0f, 0.0f},
                         Case{R"({"activeFrame": 3, "duration": 1.5, "other": true})", 0.0f, 3.0f, 4.5f}}) {
        SCOPED_TRACE(c.extras);
        config->extras = c.extras;
        auto& aura = Cast<DefaultAuraSkill>();
        EXPECT_FLOAT_EQ(aura.Info().auraInterval, c.auraInterval);
        EXPECT_FLOAT_EQ(aura.ActiveTime(), c.activeTime);
        EXPECT_FLOAT_EQ(aura.DeactiveTime(), c.deactiveTime);
    }
    // Broken JSON, a value of the wrong type and a document that isn't an object all make the
    // constructor throw.
    for (const char* bad : {"{", R"({"auraInterval": "often"})", "[1, 2]"}) {
        SCOPED_TRACE(bad);
        config->extras = bad;
        EXPECT_THROW(DefaultAuraSkill{MakeDependencies()}, core::ArgumentError);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
