#pragma once

#include "platform/engine/Window.h"
#include "platform/render/headless/RecordingRenderDevice.h"

namespace platform::engine {

// A window that shows nothing, for runs without a display: frames are drawn
// into a recording.
class HeadlessWindow final : public Window {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    int Width() const override { return kWidth; }
    int Height() const override { return kHeight; }
    render::RecordingRenderDevice& Renderer() { return renderer_; }
    void Present() override {}

private:
    render::RecordingRenderDevice renderer_{kWidth, kHeight};
};

}  // namespace platform::engine
