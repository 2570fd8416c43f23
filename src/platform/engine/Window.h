#pragma once

namespace platform::engine {

// Where frames are shown.
class Window {
public:
    virtual ~Window() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Shows the frame drawn since the last call (a cleared frame when none was).
    virtual void Present() = 0;
};

}  // namespace platform::engine
