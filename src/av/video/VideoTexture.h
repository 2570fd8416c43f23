#pragma once

#include <string>

namespace av {

// The interface texture a video plays into: the widget that shows it draws
// the clip's label at this size while a clip plays.
struct VideoTexture {
    int width = 0;
    int height = 0;
    std::string label;
    bool playing = false;
};

}  // namespace av
