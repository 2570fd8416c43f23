#pragma once

namespace platform::engine {

// A window's size in pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// The window the game opens unless asked for another, and the smallest it
// supports: the interface is laid out at 1280x720 for 16:9, so a window may
// be larger or wider (phones of 19.5:9 and 20:9), never smaller or narrower.
inline constexpr WindowSize kDefaultWindowSize{960, 540};
inline constexpr WindowSize kSmallestWindowSize = kDefaultWindowSize;
// The size the interface is laid out at.
inline constexpr WindowSize kDesignWindowSize{1280, 720};

// At least the smallest window and at least as wide as 16:9.
constexpr bool IsSupportedWindowSize(WindowSize size) {
    return size.width >= kSmallestWindowSize.width && size.height >= kSmallestWindowSize.height &&
           size.width * kSmallestWindowSize.height >= size.height * kSmallestWindowSize.width;
}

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
