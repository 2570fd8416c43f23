#pragma once

namespace platform::engine {
class Window;
}

namespace helpers::Utils {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The window the screen queries read; it must outlive its use. With none
// set they throw core::InvalidOperationError.
void SetScreen(const platform::engine::Window* window);

// (width, height) in pixels.
ScreenSize GetScreenSize();
// Width / height; 0 while the height is 0 (a minimised window).
float GetAspect();

}  // namespace helpers::Utils
