#pragma once

#include <functional>
#include <string>

namespace av {

// What the full-screen video popup plays and how.
struct StreamVideoParameter {
    // The video, as a file under the streaming assets.
    std::string filePathInStreamingAssets;
    // Run when the video is over (or skipped).
    std::function<void()> onFinish;
    bool allowSkip = false;
    bool loop = false;
    bool autoHideOnfinish = true;
};

}  // namespace av
