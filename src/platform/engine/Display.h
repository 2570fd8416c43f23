#pragma once

namespace platform::engine {

// True when a windowed run can work here: DISPLAY or WAYLAND_DISPLAY is set
// and the video system starts.
bool HasDisplay();

}  // namespace platform::engine
