/*
 * Checks that particle art is read from JSON, that particles are worked out from art, timing and
 * age alone, and that effects and trails reach the render device as images. The first tests need
 * no scene: they parse text or collect what ForEachParticle reports for a chosen age. The drawing
 * tests put components in a scene, age them with updates, run a WorldDrawPass and inspect the
 * recorded commands. Pictures come from a made-up loader, so no image files are needed. Each new
 * draw replaces the recorded commands, so what was collected from one frame must be used before
 * the next.
 */
#include "platform/render/ParticleArt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Kind = DrawCommand::Kind;

// A bare JSON string is taken as the picture's name and leaves the other fields at their defaults,
// while an object sets them one by one. The burst count of a named effect is therefore the default
// of 8.
TEST(ParticleArtTest, ReadsANameOrAnObjectAndNamesAFieldAtFault) {
    const ParticleArt named = ReadParticleArt(json::Json::parse(R"("effects/spark")"));
    EXPECT_EQ(named.picture, "effects/spark");
    EXPECT_EQ(named.count, 8);
    const ParticleArt full = ReadParticleArt(json::Json::parse(
        R"({"picture": "p", "count": 3, "speed": 1.5, "spread": 90, "size": 0.5, "gravity": -2, "burst": true, "sortingOrder": 7})"));
    EXPECT_EQ(full.count, 3);
    EXPECT_EQ(full.spread, 90.0f);
    EXPECT_EQ(full.gravity, -2.0f);
    EXPECT_TRUE(full.burst);
    EXPECT_EQ(full.sortingOrder, 7);
    struct Case {
        const char* json;
        const char* message;
    };
    // Each fault is paired with the whole message, because the text must lead a content author to
    // the field. The count cases cover a value under the range and a fraction, and 'colour' shows
    // that a misspelt field is refused rather than ignored.
    const Case cases[] = {
        {R"("")", "Particle art names no picture: a name, or {\"picture\": ...}"},
        {R"({"count": 3})", "Particle art names no picture: a name, or {\"picture\": ...}"},
        {R"({"picture": "p", "count": 0})", "Particle art field 'count' must be a whole number from 1 to 256"},
        {R"({"picture": "p", "count": 2.5})", "Particle art field 'count' must be a whole number from 1 to 256"},
        {R"({"picture": "p", "size": 0})", "Particle art field 'size' must be above 0"},
        {R"({"picture": "p", "speed": "fast"})", "Particle art field 'speed' is not a number"},
        {R"({"picture": "p", "burst": 1})", "Particle art field 'burst' is not true or false"},
        {R"({"picture": "p", "colour": 1})", "Particle art field 'colour' is unknown"},
    };
    for (const Case& c : cases) {
        try {
            ReadParticleArt(json::Json::parse(c.json));
            // Reached only when the read did not throw. Without it, input that is wrongly accepted
            // would pass the loop unnoticed.
            ADD_FAILURE() << c.json << " was read";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message) << c.json;
        }
    }
}

// Gathers the particles alive at one age in the order they are reported. Age is passed in
// directly, so a test can jump to any moment without running updates.
std::vector<Particle> At(const ParticleArt& art, const ParticleTiming& timing, float age) {
    std::vector<Particle> alive;
    ForEachParticle(art, timing, age, [&](const Particle& particle) { alive.push_back(particle); });
    return alive;
}

// How many particles are alive at each age: a burst's all at once for
// their lifetime, an even stream's one more each step of its duration, a
// looping stream's again in later cycles; none before the start delay.
TEST(ParticleArtTest, ParticlesAreBornOverTheDurationAndLiveTheirLifetime) {
    ParticleArt burst;
    burst.picture = "p";
    burst.count = 4;
    burst.burst = true;
    ParticleArt stream = burst;
    stream.burst = false;
    struct Case {
        const ParticleArt* art;
        ParticleTiming timing;
        float age;
        std::size_t alive;
    };
    // In the timing, the second value is the start delay and the third the lifetime. The burst is
    // alive from 0.5 to 1.5 s, so 0.4 and 1.6 fall just outside. The stream bears 4 particles over
    // 1 s, one every 0.25 s: at 0.3 those of 0 and 0.25 live, at 0.9 those of 0.5 and 0.75.
    // Looping with a lifetime of 2 s, two cycles overlap, which gives 8 at 10.3 s.
    const Case cases[] = {
        {&burst, {1.0f, 0.5f, 1.0f, false}, 0.4f, 0u},   {&burst, {1.0f, 0.5f, 1.0f, false}, 0.6f, 4u},
        {&burst, {1.0f, 0.5f, 1.0f, false}, 1.6f, 0u},   {&stream, {1.0f, 0.0f, 0.5f, false}, 0.3f, 2u},
        {&stream, {1.0f, 0.0f, 0.5f, false}, 0.9f, 2u},  {&stream, {1.0f, 0.0f, 0.5f, false}, 1.6f, 0u},
        {&stream, {1.0f, 0.0f, 0.5f, true}, 10.3f, 2u},  {&stream, {1.0f, 0.0f, 2.0f, true}, 10.3f, 8u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(At(*c.art, c.timing, c.age).size(), c.alive)
            << (c.art->burst ? "burst" : "stream") << (c.timing.looping ? " looping" : "") << " at " << c.age;
    }
}

// Compares the same particles by index at two ages and under two gravities. This works only while
// the order and direction of the particles repeat from call to call for the same art.
TEST(ParticleArtTest, ParticlesFlyOutShrinkAndFadeAndGravityPullsThemDown) {
    ParticleArt art;
    art.picture = "p";
    art.count = 6;
    art.burst = true;
    art.speed = 2.0f;
    // A burst with a lifetime of 1 s has all 6 particles alive both at 0.1 s and at 0.9 s, so the
    // two lists match one to one.
    const ParticleTiming timing{1.0f, 0.0f, 1.0f, false};
    const std::vector<Particle> early = At(art, timing, 0.1f);
    const std::vector<Particle> late = At(art, timing, 0.9f);
    ASSERT_EQ(early.size(), 6u);
    ASSERT_EQ(late.size(), 6u);
    for (std::size_t i = 0; i < early.size(); ++i) {
        const float near = std::hypot(early[i].offset.x, early[i].offset.y);
        const float far = std::hypot(late[i].offset.x, late[i].offset.y);
        // At a steady speed the distance would grow ninefold from 0.1 s to 0.9 s. The factor of 5
        // asks for clear outward flight without fixing the exact curve.
        EXPECT_GT(far, near * 5.0f) << i;
        EXPECT_LT(late[i].size, early[i].size) << i;
        EXPECT_LT(late[i].alpha, early[i].alpha) << i;
    }
    EXPECT_NE(early[0].offset.x, early[1].offset.x) << "the particles fly apart";
    // Nothing but gravity changes here, so each particle's drop against its entry in late comes
    // from gravity. World y grows upwards, so a positive gravity gives smaller y values.
    art.gravity = 10.0f;
    const std::vector<Particle> falling = At(art, timing, 0.9f);
    for (std::size_t i = 0; i < falling.size(); ++i) EXPECT_LT(falling[i].offset.y, late[i].offset.y) << i;
}

// An effect and a trail with art in front of a camera that maps a unit to
// 54 pixels and (0, 0) to the device's centre.
class ParticleDrawTest : public ::testing::Test {
protected:
    ParticleDrawTest() {
        auto& eye = scene.CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        // The orthographic size is half the height seen, so 10 units fill the 540 pixels: 54
        // pixels a unit.
        camera.SetOrthographicSize(5.0f);
        pass.SetArt(&library);
    }

    // Makes burst art, so that the whole count is alive at once and the number of images drawn can
    // be compared with it directly.
    std::shared_ptr<ParticleArt> Art(const char* picture, int count) {
        auto art = std::make_shared<ParticleArt>();
        art->picture = picture;
        art->count = count;
        art->burst = true;
        return art;
    }

    // Picks out the images and leaves out shapes and text. The pointers lead into the device's own
    // list, so they must not be kept across another Draw.
    std::vector<const DrawCommand*> Images() const {
        std::vector<const DrawCommand*> images;
        for (const DrawCommand& command : device.Commands())
            if (command.kind == Kind::Image) images.push_back(&command);
        return images;
    }

    // Stands in for reading files: a picture called "absent" yields an empty raster, as a missing
    // one would, and other names yield 4 by 4 pixels of 4 bytes each, hence 64 bytes. The library
    // is declared before the pass that is given its address, so it outlives the pass.
    ArtLibrary library{"/art", [](const std::filesystem::path& file, float) {
                           if (file.stem() == "absent") return ArtLibrary::Raster{};
                           return ArtLibrary::Raster{4, 4, std::vector<uint8_t>(64, 255)};
                       }};
    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
    RecordingRenderDevice device{960, 540};
    WorldDrawPass pass;
};

TEST_F(ParticleDrawTest, APlayingEffectDrawsItsParticlesAboutItsPlaceAndAStoppedOneNothing) {
    auto& object = scene.CreateObject("Hit");
    object.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& system = object.AddComponent<ParticleSystem>();
    system.duration = 0.5f;
    system.startLifetime = 0.5f;
    system.art = Art("spark", 5);
    // Ages the effect to 0.1 s of its 0.5 s lifetime, so the particles have begun to fade and
    // their alpha is below 1.
    scene.Update(0.1f);
    pass.Draw(scene, device);
    const auto images = Images();
    ASSERT_EQ(images.size(), 5u);
    for (const DrawCommand* image : images) {
        EXPECT_EQ(image->text, "spark");
        // One unit right of the centre is 480 + 54 = 534. The particles spread around that point,
        // so half a unit, 27 pixels, is allowed either way.
        EXPECT_NEAR(image->rect.Center().x, 480.0f + 54.0f, 54.0f * 0.5f);
        EXPECT_LT(image->color.a, 1.0f);
    }
    system.Stop();
    pass.Draw(scene, device);
    EXPECT_TRUE(Images().empty());
    // The effect must play again before the picture is swapped. Otherwise the empty frame would
    // only show once more that a stopped effect draws nothing.
    system.Play();
    system.art = Art("absent", 5);
    pass.Draw(scene, device);
    EXPECT_TRUE(Images().empty()) << "a missing picture draws nothing";
}

TEST_F(ParticleDrawTest, ATrailDrawsItsPointsOlderOnesSmallerAndClearerOverTheShapesBehind) {
    auto& object = scene.CreateObject("Shadow");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.art = [&] {
        auto art = Art("smear", 1);
        // The trail takes its place among the other drawables from its art's order. At 5 it comes
        // after the shape of order 0, although both belong to one object.
        art->sortingOrder = 5;
        return art;
    }();
    auto& behind = object.AddComponent<ShapeRenderer>();
    behind.sortingOrder = 0;
    // Leaves points at x = 0, 1 and 2, with 0.2 s between them. All are younger than the trail's
    // time of 1 s, so none has been dropped when the frame is drawn.
    for (const float x : {0.0f, 1.0f, 2.0f}) {
        object.GetTransform().SetPosition({x, 0.0f, 0.0f});
        scene.Update(0.2f);
        scene.LateUpdate(0.2f);
    }
    ASSERT_EQ(trail.PositionCount(), 3);
    pass.Draw(scene, device);
    const auto images = Images();
    ASSERT_EQ(images.size(), 3u);
    // Images come oldest point first: index 0 is the point at x = 0, and index 2 the newest at x =
    // 2, drawn at 480 + 108 = 588.
    EXPECT_LT(images[0]->rect.width, images[2]->rect.width);
    EXPECT_LT(images[0]->color.a, images[2]->color.a);
    EXPECT_NEAR(images[2]->rect.Center().x, 480.0f + 2.0f * 54.0f, 0.5f);
    EXPECT_EQ(device.Commands().front().kind, Kind::FillRect) << "the shape of lower order first";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
