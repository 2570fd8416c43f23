#include "skills/heroes/Character1Skill7.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "support/core/LogCapture.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Waves of swords held 6 frames (0.2 s), side pairs 3 frames (0.1 s) and
// 1.5 apart, growing from half size to full over 0.2 s.
std::string Extras(int numberOfProjectile) {
    return fmt::format(R"({{"numberOfProjectile": {0}, "intervalInFrames": 3, "distanceBetweenTwoProjectiles": 1.5,)"
                       R"( "flyingDelayInFrames": 6, "scaleFrom": {{"x": 0.5, "y": 0.5}},)"
                       R"( "scaleTo": {{"x": 1.0, "y": 1.0}}, "scaleDuration": 0.2}})",
                       numberOfProjectile);
}

// An effect template carrying the marker (none when empty) of the wave.
TemplateRef EffectTemplate(const std::string& marker, int wave) {
    const std::string components =
        marker.empty() ? "" : fmt::format(R"({{"type": "{0}", "wave": {1}}})", marker, wave);
    const std::string path = fmt::format("Effect/Skill/1_1/Sword{0}{1}", marker, wave);
    auto parsed = platform::engine::SceneTemplate::Parse(
        path, fmt::format(R"({{"name": "Sword", "components": [{0}], "children": [{{"name": "Blade"}}]}})", components));
    return std::make_shared<SceneObjectTemplate>(path, std::move(parsed).Value());
}

std::unique_ptr<EventFrame> EffectFrame(float at, const std::string& marker, int wave) {
    return EventFrame::OfVfx(at, {EffectTemplate(marker, wave)}, false, false, false, CoordinateOrigin::CasterPosition,
                             {0.0f, 0.0f});
}

constexpr const char* kStartup = "Character1Skill7StartupSwordVfxTag";
constexpr const char* kImpact = "Character1Skill7ImpactSwordVfxTag";

// A sword falling straight down at 10 from 4 above the caster.
std::unique_ptr<EventFrame> FallingSword(float at, float x = 0.0f) {
    RangerDamageFields ranger = testing::RangedSkillBattle::Shot();
    ranger.rangerProjectileVelocity = {0.0f, -10.0f};
    return EventFrame::OfDamageWithRangerProjectile(
        at, testing::RangedSkillBattle::Fields(ProjectileType::Ranger, 1, {x, 4.0f}), std::move(ranger));
}

// One planned frame: its type, time and where it is (a sword's spawn
// position, an effect's planned place).
struct Planned {
    std::string what;
    float at;
    float x;
    float y;
    bool operator==(const Planned& other) const {
        return what == other.what && std::fabs(at - other.at) < 1e-4f && std::fabs(x - other.x) < 1e-4f &&
               std::fabs(y - other.y) < 1e-4f;
    }
};

void PrintTo(const Planned& p, std::ostream* os) { *os << p.what << " @" << p.at << " (" << p.x << ", " << p.y << ")"; }

class Character1Skill7Test : public ::testing::Test, public testing::RangedSkillBattle {
protected:
    Character1Skill7& CastSwords(int numberOfProjectile, std::vector<std::unique_ptr<EventFrame>> frames) {
        config->extras = Extras(numberOfProjectile);
        auto made = std::make_shared<Character1Skill7>(MakeDependencies());
        Character1Skill7& swords = *made;
        skill = std::move(made);
        for (auto& frame : frames) swords.AddEventFrame(std::move(frame));
        swords.OnCast(Caster());
        return swords;
    }

    // The timeline after the cast, in the order it was laid.
    std::vector<Planned> Timeline(const Character1Skill7& swords) const {
        std::vector<Planned> planned;
        for (const auto& frame : swords.PendingEventFrames()) {
            if (frame->Damage() != nullptr) {
                const Vector2 spawn = frame->Damage()->GetSpawnPosition();
                planned.push_back({"sword", frame->Frame(), spawn.x, spawn.y});
                continue;
            }
            const auto at = swords.VfxPosByEventFrame().find(frame.get());
            if (at == swords.VfxPosByEventFrame().end()) {
                planned.push_back({"unplaced effect", frame->Frame(), 0.0f, 0.0f});
                continue;
            }
            const bool startup = frame->Vfx()->VfxTemplate() == startupTemplate;
            planned.push_back({startup ? "startup" : "impact", frame->Frame(), at->second.x, at->second.y});
        }
        return planned;
    }

    std::vector<std::unique_ptr<EventFrame>> WaveWithMarkers(float at) {
        std::vector<std::unique_ptr<EventFrame>> frames;
        frames.push_back(FallingSword(at));
        auto startup = EffectFrame(0.0f, kStartup, 1);
        startupTemplate = startup->Vfx()->VfxTemplate();
        frames.push_back(std::move(startup));
        frames.push_back(EffectFrame(0.0f, kImpact, 1));
        return frames;
    }

    TemplateRef startupTemplate;
};

TEST_F(Character1Skill7Test, AWaveIsARowOfSwordsSpreadingOutWithTheirEffectsTimedForTheirFall) {
    // Held 0.2 s, falling 4 at 10 in 0.4 s: an impact 0.6 s after its sword.
    Character1Skill7& swords = CastSwords(3, WaveWithMarkers(0.1f));
    const std::vector<Planned> expected = {
        {"sword", 0.1f, 0.0f, 4.0f},   {"startup", 0.1f, 0.0f, 4.0f},  {"impact", 0.7f, 0.0f, 0.0f},
        {"sword", 0.2f, 1.5f, 4.0f},   {"sword", 0.2f, -1.5f, 4.0f},   {"startup", 0.2f, 1.5f, 4.0f},
        {"startup", 0.2f, -1.5f, 4.0f}, {"impact", 0.8f, 1.5f, 0.0f},  {"impact", 0.8f, -1.5f, 0.0f},
    };
    EXPECT_EQ(Timeline(swords), expected);
}

TEST_F(Character1Skill7Test, TheSwordsOfAWaveByItsSize) {
    const struct {
        int numberOfProjectile;
        std::vector<float> xs;
    } cases[] = {
        {0, {0.0f}},
        {1, {0.0f}},
        {2, {0.0f}},
        {4, {0.0f, 1.5f, -1.5f}},
        {5, {0.0f, 1.5f, -1.5f, 3.0f, -3.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numberOfProjectile);
        Character1Skill7& swords = CastSwords(c.numberOfProjectile, testing::FramesOf(FallingSword(0.0f)));
        std::vector<float> xs;
        for (const Planned& p : Timeline(swords)) xs.push_back(p.x);
        EXPECT_EQ(xs, c.xs) << "no effect frame: only swords";
        skill.reset();
    }
}

TEST_F(Character1Skill7Test, EachWaveShowsOnlyTheEffectsMarkedWithItsNumber) {
    std::vector<std::unique_ptr<EventFrame>> frames = WaveWithMarkers(0.0f);
    frames.push_back(FallingSword(0.5f, 2.0f));
    frames.push_back(EffectFrame(0.0f, kImpact, 3));
    frames.push_back(EffectFrame(0.3f, "", 0));
    Character1Skill7& swords = CastSwords(1, std::move(frames));
    const std::vector<Planned> expected = {
        {"sword", 0.0f, 0.0f, 4.0f},
        {"sword", 0.5f, 2.0f, 4.0f},
        {"unplaced effect", 0.3f, 0.0f, 0.0f},  // an unmarked effect stays on the timeline as configured
        {"startup", 0.0f, 0.0f, 4.0f},
        {"impact", 0.6f, 0.0f, 0.0f},
    };
    std::vector<Planned> timeline = Timeline(swords);
    ASSERT_EQ(timeline.size(), expected.size());
    EXPECT_EQ(timeline, expected) << "wave 2 has no marker of its number; the wave-3 impact is never used";
    EXPECT_EQ(swords.OriginalEventFrames().size(), 2u);
    EXPECT_EQ(swords.FindImpactVfxEventFrameOfWave(2), nullptr);
    EXPECT_NE(swords.FindImpactVfxEventFrameOfWave(3), nullptr);
}

TEST_F(Character1Skill7Test, ASwordHangsForItsDelayThenFallsAndRestsOnTheGround) {
    CastSwords(1, testing::FramesOf(FallingSword(0.0f)));
    Step();
    ASSERT_EQ(skill->Projectiles().size(), 1u);
    const std::shared_ptr<Projectile> sword = skill->Projectiles().front();
    const Vector3 spawn = sword->Position();
    EXPECT_FLOAT_EQ(spawn.x, 2.0f) << "spawned as written, from the caster at x 2 facing left";
    EXPECT_FLOAT_EQ(spawn.y, 4.0f);
    Step(8);  // 0.18 s of 0.2 s held
    EXPECT_FLOAT_EQ(sword->Position().y, 4.0f);
    Step(10);  // falling for about 0.2 s at 10
    EXPECT_LT(sword->Position().y, 4.0f);
    EXPECT_GT(sword->Position().y, 0.0f);
    Step(20);
    EXPECT_FLOAT_EQ(sword->Position().y, 0.0f) << "never below the ground";
    EXPECT_FLOAT_EQ(sword->Position().x, 2.0f);
}

TEST_F(Character1Skill7Test, ASwordWithoutFallSpeedShowsNoImpactAndSaysSoOnce) {
    test_support::LogCapture capture;
    std::vector<std::unique_ptr<EventFrame>> frames = WaveWithMarkers(0.0f);
    RangerDamageFields still = testing::RangedSkillBattle::Shot();
    still.rangerProjectileVelocity = {0.0f, 0.0f};
    frames.push_back(EventFrame::OfDamageWithRangerProjectile(
        0.0f, testing::RangedSkillBattle::Fields(ProjectileType::Ranger, 1, {0.0f, 4.0f}), std::move(still)));
    frames.erase(frames.begin());
    Character1Skill7& swords = CastSwords(3, std::move(frames));
    for (const Planned& p : Timeline(swords)) EXPECT_NE(p.what, "impact") << p.at;
    EXPECT_EQ(capture.CountErrors("never fall"), 1);
}

TEST_F(Character1Skill7Test, ASwordGrowsFromItsStartScaleToItsEndScale) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& blade = scene.CreateObject("blade");
    Character1Skill7::ScaleOverTime growth({0.5f, 0.5f}, {1.0f, 2.0f}, 0.2f, blade.Handle());
    const struct {
        float dt;
        float x;
        float y;
    } steps[] = {{0.05f, 0.625f, 0.875f}, {0.05f, 0.75f, 1.25f}, {0.2f, 1.0f, 2.0f}, {0.05f, 1.0f, 2.0f}};
    for (const auto& s : steps) {
        growth.Update(s.dt);
        EXPECT_FLOAT_EQ(blade.GetTransform().LocalScale().x, s.x);
        EXPECT_FLOAT_EQ(blade.GetTransform().LocalScale().y, s.y);
        EXPECT_FLOAT_EQ(blade.GetTransform().LocalScale().z, 0.0f);
    }
    blade.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    growth.Update(0.05f);
    EXPECT_FLOAT_EQ(blade.GetTransform().LocalScale().x, 3.0f) << "done growing: left alone";
}

TEST_F(Character1Skill7Test, ExtrasThatAreNoInfoAreRefused) {
    config->extras = R"({"numberOfProjectile": "many"})";
    EXPECT_THROW(Character1Skill7{MakeDependencies()}, core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
