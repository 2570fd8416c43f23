/*
 * Plays a clip on a scene object's VideoPlayback and mirrors its state into a VideoTexture. The
 * constructor attaches or reuses the playback and opens the clip; PlayVideo then returns a routine
 * that starts the player and waits frame by frame until it stops. Controller and routine share one
 * State, and the clip's time moves on in the object's own updates, not in the routine.
 */
#include "av/video/VideoPlayerController.h"

#include <fmt/format.h>

#include "av/video/VideoPlayback.h"
#include "av/video/VideoTexture.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/scene/SceneObject.h"

namespace av {
namespace {

// The playback on the object, added when there is none.
std::shared_ptr<VideoPlayback> PlaybackOn(platform::engine::SceneObject& object) {
    if (auto existing = object.GetSharedComponent<VideoPlayback>()) return existing;
    object.AddComponent<VideoPlayback>();
    // Fetched again because the State needs shared ownership of the playback.
    return object.GetSharedComponent<VideoPlayback>();
}

// The clip's description, or nothing (logged) when there is none.
std::shared_ptr<const platform::engine::TextAsset> LoadDescription(const std::string& path) {
    const auto system = core::Service::Get<core::DefaultSystem>();
    if (!system) {
        core::DLog::LogError(fmt::format("Video '{0}' cannot be loaded: the resources are not running", path));
        return nullptr;
    }
    auto text = system->GetSubSystem<core::ResourcesSubSystem>().Load<platform::engine::TextAsset>(path);
    if (!text) core::DLog::LogError(fmt::format("Video '{0}' is not in the resources", path));
    return text;
}

}  // namespace

VideoPlayerController::VideoPlayerController(platform::engine::SceneObject& parent, int width, int height,
                                             std::shared_ptr<VideoTexture> render, std::string fileNamePath,
                                             std::function<void()> onFinish)
    : state_(std::make_shared<State>()) {
    state_->parent = parent.Handle();
    state_->playback = PlaybackOn(parent);
    state_->width = width;
    state_->height = height;
    state_->render = std::move(render);
    state_->onFinish = std::move(onFinish);
    if (const auto description = LoadDescription(fileNamePath)) {
        const auto opened = state_->playback->Player().Open(fileNamePath, description->Text());
        if (opened.Ok()) {
            // Set only when both the description and the clip opened; Play skips playback without
            // it.
            state_->loaded = true;
        } else {
            core::DLog::LogError(opened.ErrorMessage());
        }
    }
}

core::Routine VideoPlayerController::PlayVideo() { return Play(state_); }

// The state comes by value, so the coroutine's frame holds its own share and outlives the
// controller. A reference would dangle once the controller is gone.
core::Routine VideoPlayerController::Play(std::shared_ptr<State> state) {
    auto& player = state->playback->Player();
    if (state->loaded && state->parent.Get()) {
        if (state->render) {
            state->render->width = state->width;
            state->render->height = state->height;
            state->render->label = player.Label();
            state->render->playing = true;
        }
        player.Play();
        while (player.IsPlaying() && state->parent.Get()) co_await core::WaitFrames{1};
        // Also reached when the object died in mid-clip, where the player may still count as
        // playing.
        player.Stop();
        if (state->render) state->render->playing = false;
    }
    // Stands outside the block above, so a clip that never loaded or an object already destroyed
    // still lets the waiting code go on.
    if (state->onFinish) state->onFinish();
}

// Only halts the player; a running routine notices at its next frame check, then clears the
// texture's playing flag and runs onFinish.
void VideoPlayerController::Stop() { state_->playback->Player().Stop(); }

}  // namespace av
