#pragma once

#include "platform/engine/Window.h"
#include "platform/render/headless/RecordingRenderDevice.h"

namespace platform::engine {

// A window that shows nothing, for runs without a display: frames are drawn
// into a recording of the window's size.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(WindowSize size = kDefaultWindowSize)
        : size_(size), renderer_(size.width, size.height) {}

    int Width() const override { return size_.width; }
    int Height() const override { return size_.height; }
    render::RecordingRenderDevice& Renderer() { return renderer_; }
    void Present() override {}

private:
    WindowSize size_;
    render::RecordingRenderDevice renderer_;
};

}  // namespace platform::engine
