#pragma once

namespace platform::render {
class FontMetrics;
class RenderDevice;
}  // namespace platform::render

namespace platform::ui {

// What widgets draw with: the device, and the fonts labels measure with
// (none: labels draw unmeasured, as the recording device keeps them).
struct UiDrawContext {
    render::RenderDevice& device;
    const render::FontMetrics* fonts = nullptr;
};

}  // namespace platform::ui
