#pragma once

namespace platform::render {
class ArtLibrary;
class FontMetrics;
class RenderDevice;
}  // namespace platform::render

namespace platform::ui {

// What widgets draw with: the device, the fonts labels measure with (none:
// labels draw unmeasured, as the recording device keeps them), and the
// pixels one interface unit covers under the camera drawing, the scale at
// which labels draw their text, as their boxes are drawn; and the art
// sprites are drawn as where it has their pictures (none: every sprite is
// its box).
struct UiDrawContext {
    render::RenderDevice& device;
    const render::FontMetrics* fonts = nullptr;
    float pixelsPerUnit = 1.0f;
    render::ArtLibrary* art = nullptr;
};

}  // namespace platform::ui
