/*
 * Runs the video controller against a real scene, routine scheduler and resource system, with time
 * moved by hand. Making a controller loads the clip; its PlayVideo() routine then plays into the
 * shared VideoTexture and ends by running onFinish, counted in finished_. Ticks() drives clock,
 * scene and routines together, so the tests can stop just before or after the clip's end.
 */
#include "av/video/VideoPlayerController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "support/core/LogCapture.h"
#include "av/video/VideoPlayback.h"
#include "av/video/VideoTexture.h"
#include "core/Service.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/platform/TempFolder.h"

namespace av {
namespace GAME_FILE_LOCAL {

constexpr float kTick = 0.02f;

// The resources over a content folder with one clip of one second, a scene
// and a routine host, stepped tick by tick.
class VideoPlayerControllerTest : public ::testing::Test {
protected:
    // The clip file must exist and the resource system must be started and set as a service before
    // a test makes a controller, since making one already looks up its clip.
    VideoPlayerControllerTest() {
        std::filesystem::create_directories(content_.Path() / "video");
        std::ofstream(content_.Path() / "video" / "Story1.json") << R"({"duration": 1, "label": "STORY"})";
        system_->AddSubSystem(std::make_unique<core::ResourcesSubSystem>(
            [this] { return std::make_unique<platform::engine::DirectoryAssetStore>(content_.Path(), queue_); }));
        system_->StartUp();
        core::Service::Set(system_);
    }
    ~VideoPlayerControllerTest() override {
        // The service entry is removed first, so the system can't be looked up while it shuts
        // down; system_ still keeps it alive for the call below.
        core::Service::Unset<core::DefaultSystem>();
        system_->ShutDown();
    }

    VideoPlayerController Make(const std::string& path) {
        return VideoPlayerController(screen_, 640, 360, texture_, path, [this] { ++finished_; });
    }
    // One tick moves the clock, then updates the components, then resumes the routines, and
    // removes destroyed objects last. A routine therefore still gets its turn in the tick in which
    // an object goes away.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            time_.Advance(kTick);
            scene_.Update(kTick);
            routines_.ResumeFrame();
            scene_.FlushDestroyed();
        }
    }

    test_support::TempFolder content_;
    test_support::LogCapture log_;
    platform::engine::MainThreadQueue queue_;
    std::shared_ptr<core::DefaultSystem> system_ = std::make_shared<core::DefaultSystem>();
    platform::engine::ManualMonotonicClock clock_;
    platform::engine::ManualTimeSource time_{clock_};
    platform::engine::RoutineScheduler routines_{time_};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    // A reference to an object made by scene_, so it must be declared after it.
    platform::engine::SceneObject& screen_ = scene_.CreateObject("StreamVideo");
    std::shared_ptr<VideoTexture> texture_ = std::make_shared<VideoTexture>();
    int finished_ = 0;
};

TEST_F(VideoPlayerControllerTest, LoadsWithoutPlayingThenPlaysIntoTheTextureAndFinishesOnce) {
    auto controller = Make("video/Story1");
    EXPECT_FALSE(texture_->playing);
    // No tick comes before the next checks, so Start() has to run the routine up to its first wait
    // at once.
    routines_.Start(controller.PlayVideo(), true);
    EXPECT_EQ(texture_->width, 640);
    EXPECT_EQ(texture_->height, 360);
    EXPECT_EQ(texture_->label, "STORY");
    EXPECT_TRUE(texture_->playing);
    // 49 ticks are 0.98 s of the one-second clip. Two more make 1.02 s, which leaves a tick of
    // room for float rounding on both sides of the end.
    Ticks(49);
    EXPECT_EQ(finished_, 0);
    Ticks(2);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(texture_->playing);
    Ticks(100);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(log_.Problems().empty());
}

TEST_F(VideoPlayerControllerTest, ReusesThePlayerOnTheObject) {
    auto first = Make("video/Story1");
    auto second = Make("video/Story1");
    EXPECT_EQ(screen_.ComponentCount(), 1);
}

TEST_F(VideoPlayerControllerTest, StopEndsPlaybackAndRunsOnFinish) {
    auto controller = Make("video/Story1");
    routines_.Start(controller.PlayVideo(), true);
    // Only 0.2 s have played, so the finish seen below comes from Stop() and not from the end of
    // the clip.
    Ticks(10);
    controller.Stop();
    Ticks(1);
    EXPECT_EQ(finished_, 1);
}

TEST_F(VideoPlayerControllerTest, MissingClipIsLoggedAndPlayingOnlyFinishes) {
    auto controller = Make("video/NoSuchClip");
    // The error is logged on construction, before anything is played.
    EXPECT_TRUE(log_.HasError("Video 'video/NoSuchClip' is not in the resources"));
    routines_.Start(controller.PlayVideo(), true);
    // Finished without a single tick: a missing clip must not leave the caller waiting.
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(texture_->playing);
}

TEST_F(VideoPlayerControllerTest, DestroyedScreenStopsPlaybackWithTheRoutineOutlivingTheController) {
    {
        auto controller = Make("video/Story1");
        // The controller dies at the end of this block while its routine goes on, so the routine
        // can't depend on the controller object.
        routines_.Start(controller.PlayVideo(), true);
    }
    Ticks(5);
    // Destroyed about 0.1 s into the clip; onFinish still has to run, and once only.
    platform::engine::SceneObject::Destroy(screen_);
    Ticks(2);
    EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace av
