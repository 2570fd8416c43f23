#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/routines/Routines.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}

namespace av {

class VideoPlayback;
struct VideoTexture;

// Plays a video clip of the resources into an interface texture. Made on a
// scene object, it puts a video player there (or reuses the one there) and
// loads the clip's description, a text resource at `fileNamePath`, without
// playing it. Our clips carry no sound, so no audio source is added. A clip
// that cannot be loaded is logged; playing it then only runs onFinish.
class VideoPlayerController {
public:
    VideoPlayerController(platform::engine::SceneObject& parent, int width, int height, std::shared_ptr<VideoTexture> render,
                          std::string fileNamePath, std::function<void()> onFinish);

    // A routine: sizes the texture, plays the clip into it, and runs onFinish
    // once playback stops (at its end, or by Stop). The routine holds what it
    // needs, so the controller may go before it ends; if the object is
    // destroyed meanwhile, playback stops.
    core::Routine PlayVideo();
    void Stop();

private:
    struct State {
        platform::engine::ObjectHandle parent;
        std::shared_ptr<VideoPlayback> playback;
        int width = 0;
        int height = 0;
        std::shared_ptr<VideoTexture> render;
        std::function<void()> onFinish;
        bool loaded = false;
    };

    static core::Routine Play(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace av
