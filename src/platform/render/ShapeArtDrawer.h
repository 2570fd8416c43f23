#pragma once

#include <optional>
#include <vector>

#include "platform/render/WorldProjection.h"

namespace platform::engine {
class Camera;
}

namespace platform::render {

class ArtLibrary;
class RenderDevice;
class ShapeRenderer;
struct ArtImage;

// Where world points land on the device for the art drawn: a camera's
// projection, or a window of the interface onto models.
class ArtProjector {
public:
    virtual ~ArtProjector() = default;
    virtual std::optional<Projection> Project(engine::Vector3 world) const = 0;
};

// Draws shapes as their art: a picture over the shape's box, or a fighter's
// parts on the joints of its model, posed by the clip it plays (the model's
// clip component, on the shape's parent), tinted and flashed by the shape's
// materials (the shape's own colour is the art's stand-in, so a shape may
// be clear and show only as art). A fighter facing left (turned about y) is
// drawn mirrored.
class ShapeArtDrawer {
public:
    explicit ShapeArtDrawer(ArtLibrary& library) : library_(library) {}

    // Rasterises the art at the device's scale (a device 540 pixels tall is
    // scale 1).
    void FitTo(const RenderDevice& device);
    // Rasterises the pictures of the shape's art, if not yet done.
    void Prepare(const ShapeRenderer& shape);
    // Draws the shape's art; false, drawing nothing, when it has none or a
    // picture of it is missing (the caller draws the shape).
    bool Draw(const ShapeRenderer& shape, const engine::Camera& camera, RenderDevice& device);
    // The same through the projector, its alpha times the drawn alpha.
    bool Draw(const ShapeRenderer& shape, const ArtProjector& projector, RenderDevice& device, float alpha = 1.0f);

    static constexpr float kReferenceHeight = 540.0f;

private:
    bool DrawPicture(const ShapeRenderer& shape, const ArtProjector& projector, RenderDevice& device, float alpha);
    bool DrawParts(const ShapeRenderer& shape, const ArtProjector& projector, RenderDevice& device, float alpha);

    ArtLibrary& library_;
    std::vector<const ArtImage*> images_;  // the parts' pictures, reused
};

}  // namespace platform::render
