/*
 * Draws a ShapeRenderer's art through a RenderDevice, with the pictures looked up in the shared
 * ArtLibrary. The camera overload of Draw wraps the camera in a projector and hands over to the
 * projector overload, which picks DrawPicture or DrawParts by whether the art has parts. For
 * parts, the model's playing clip becomes a ClipMoment, from which come one pose for the whole
 * body and one for each part; the corners pass through both and the model's transform before they
 * are projected. A false result means nothing was drawn and the caller may draw the plain shape,
 * while true means the art stands in for it, even when it is out of view.
 */
#include "platform/render/ShapeArtDrawer.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ArtPose.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/ShapeArt.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/WorldProjection.h"

namespace platform::render {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Turns counterclockwise where y points up: (1, 0) by 90 degrees becomes (0, 1).
engine::Vector2 Turned(engine::Vector2 point, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

// Progress runs from 0 to 1 over the clip. At time 2.5 of a clip of length 2 the ratio is 1.25: a
// looping clip is at 0.25, any other is held at its end, 1. A length of zero or less gives 0 and
// avoids the division.
ClipMoment MomentAt(std::string_view clipName, float time, float length, bool loop) {
    float progress = 0.0f;
    if (length > 0.0f) {
        progress = time / length;
        progress = loop ? progress - std::floor(progress) : std::fmin(std::fmax(progress, 0.0f), 1.0f);
    }
    return {KindOfClip(clipName), progress};
}

// The first track's clip of a skeleton on the model or on one of its
// children; null when there is none.
const anim::TrackEntry* SkeletonClipOf(const engine::SceneObject& model) {
    // The first skeleton found settles the answer, whatever its track 0 holds; the model's own
    // comes before its children's, and deeper descendants are not searched.
    if (const auto* skeleton = model.GetComponent<anim::SkeletonAnimation>()) return skeleton->State().GetCurrent(0);
    for (int i = 0; i < model.ChildCount(); ++i)
        if (const auto* skeleton = model.GetChild(i)->GetComponent<anim::SkeletonAnimation>())
            return skeleton->State().GetCurrent(0);
    return nullptr;
}

// Where the model's clips have it: its clip table's playing clip, else its
// skeleton's.
ClipMoment MomentOf(const engine::SceneObject& model) {
    const auto* clips = model.GetComponent<anim::ClipAnimation>();
    if (const anim::ClipState* state = clips != nullptr ? clips->Current() : nullptr)
        return MomentAt(state->ClipName(), state->time, state->Length(), state->Loop());
    if (const anim::TrackEntry* entry = SkeletonClipOf(model))
        return MomentAt(entry->name(), entry->trackTime, entry->Duration(), entry->loop);
    // With no clip playing the poses are worked out from a default ClipMoment.
    return {};
}

// Looks at direct children only; of several with the same name the first wins.
const engine::SceneObject* ChildNamed(const engine::SceneObject& model, const std::string& name) {
    for (int i = 0; i < model.ChildCount(); ++i) {
        const engine::SceneObject* child = model.GetChild(i);
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// Draws the picture tinted, then, while the shape flashes, lit up by the
// flash colour over it.
void DrawTinted(RenderDevice& device, const ArtImage& image, const ImageQuad& quad, const ShapeRenderer::Tint& tint) {
    const engine::Color& base = tint.multiply;
    device.DrawImage(image, quad, base, ImageBlend::Normal);
    if (tint.flashAmount > 0.0f) {
        // The flash is weighted by the shape's alpha too, so a faded shape flashes faintly: amount
        // 0.5 at alpha 0.5 adds the flash colour at 0.25. The colour channels are scaled here as
        // well as the alpha.
        const float amount = tint.flashAmount * base.a;
        device.DrawImage(image, quad, {tint.flash.r * amount, tint.flash.g * amount, tint.flash.b * amount, amount},
                         ImageBlend::Add);
    }
}

// The camera's projection onto the device.
class CameraProjector final : public ArtProjector {
public:
    // Keeps references only, so the camera and the device must outlive the projector.
    CameraProjector(const engine::Camera& camera, const RenderDevice& device) : camera_(camera), device_(device) {}
    std::optional<Projection> Project(engine::Vector3 world) const override {
        return ProjectOnDevice(camera_, world, device_);
    }

private:
    const engine::Camera& camera_;
    const RenderDevice& device_;
};

// Works on its own copy of the tint. Since DrawTinted weights the flash by this alpha, fading the
// multiplier fades the flash with it.
ShapeRenderer::Tint Faded(ShapeRenderer::Tint tint, float alpha) {
    tint.multiply.a *= alpha;
    return tint;
}

}  // namespace

void ShapeArtDrawer::FitTo(const RenderDevice& device) {
    // A device 1080 pixels tall gives scale 2. The scale is set on the library, so it holds for
    // everything else that draws from it.
    library_.SetScale(static_cast<float>(device.Height()) / kReferenceHeight);
}

void ShapeArtDrawer::Prepare(const ShapeRenderer& shape) {
    if (!shape.art) return;
    if (shape.art->parts.empty()) {
        // The result is dropped: the call is made for its effect on the library, so that the
        // picture is ready before the first draw.
        library_.Find(shape.art->picture);
        return;
    }
    for (const ArtPart& part : shape.art->parts) library_.Find(part.art);
}

bool ShapeArtDrawer::Draw(const ShapeRenderer& shape, const engine::Camera& camera, RenderDevice& device) {
    // The temporary projector lives until the inner Draw returns, which is as long as it is
    // needed.
    return Draw(shape, CameraProjector(camera, device), device);
}

bool ShapeArtDrawer::Draw(const ShapeRenderer& shape, const ArtProjector& projector, RenderDevice& device,
                          float alpha) {
    if (!shape.art) return false;
    return shape.art->parts.empty() ? DrawPicture(shape, projector, device, alpha)
                                    : DrawParts(shape, projector, device, alpha);
}

bool ShapeArtDrawer::DrawPicture(const ShapeRenderer& shape, const ArtProjector& projector, RenderDevice& device,
                                 float alpha) {
    const ArtImage* image = library_.Find(shape.art->picture);
    if (image == nullptr) return false;
    const engine::Transform& transform = shape.GetTransform();
    const engine::Vector3 centre = transform.Position();
    const engine::Vector3 scale = transform.LossyScale();
    // A negative scale still gives a positive size, so it does not mirror the picture. A width of
    // 2 at scale -1.5 has a half of 1.5, and at 40 pixels per unit the quad is 120 pixels wide.
    const engine::Vector2 half{std::abs(shape.size.x * scale.x) * 0.5f, std::abs(shape.size.y * scale.y) * 0.5f};
    const auto projected = projector.Project(centre);
    // The art exists but its centre has no place on the device; true keeps the caller from drawing
    // the box in its stead.
    if (!projected) return true;
    const engine::Vector2 c = projected->pixel;
    const float hx = half.x * projected->pixelsPerUnit;
    const float hy = half.y * projected->pixelsPerUnit;
    // Corners go top left, top right, bottom right, bottom left, with y growing downwards. Only
    // the centre was projected, so the quad stays upright on the device whatever the object's
    // rotation.
    const ImageQuad quad{{{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}}};
    DrawTinted(device, *image, quad, Faded(shape.MaterialTint(), alpha));
    return true;
}

bool ShapeArtDrawer::DrawParts(const ShapeRenderer& shape, const ArtProjector& projector, RenderDevice& device,
                               float alpha) {
    const ShapeArt& art = *shape.art;
    // Every picture is found before the first is drawn, so a missing one returns false with
    // nothing on the device yet. Entry i belongs to part i, which the drawing loop relies on.
    images_.clear();
    for (const ArtPart& part : art.parts) {
        const ArtImage* image = library_.Find(part.art);
        if (image == nullptr) return false;
        images_.push_back(image);
    }
    const engine::SceneObject& owner = shape.Owner();
    // Joints are looked up among the shape's siblings; a shape without a parent serves as its own
    // model.
    const engine::SceneObject& model = owner.Parent() != nullptr ? *owner.Parent() : owner;
    const engine::Transform& modelTransform = model.GetTransform();
    const ClipMoment moment = MomentOf(model);
    const BodyPose body = PoseBody(moment);
    const ShapeRenderer::Tint tint = Faded(shape.MaterialTint(), alpha);
    // The body's pose, about the feet, then the model's own place in the world.
    const auto toWorld = [&](engine::Vector2 point) {
        // The order matters: the point is scaled along the model's axes, then turned about the
        // model's origin, then shifted. Turning first would skew a body whose x and y scales
        // differ.
        const engine::Vector2 posed =
            Turned({point.x * body.scale.x, point.y * body.scale.y}, body.degrees);
        return modelTransform.TransformPoint({posed.x + body.shift.x, posed.y + body.shift.y, 0.0f});
    };
    for (std::size_t i = 0; i < art.parts.size(); ++i) {
        const ArtPart& part = art.parts[i];
        const engine::SceneObject* joint = ChildNamed(model, part.joint);
        // Only the joint's local x and y are used, not its rotation or scale. A part whose joint
        // is not found hangs from the model's origin.
        const engine::Vector3 jointAt = joint != nullptr ? joint->GetTransform().LocalPosition() : engine::Vector3{};
        const PartPose pose = PosePart(part.motion, moment);
        // The picture's corners from its pivot, y up.
        const float left = -part.pivot.x * part.size.x;
        const float right = (1.0f - part.pivot.x) * part.size.x;
        const float top = part.pivot.y * part.size.y;
        const float bottom = -(1.0f - part.pivot.y) * part.size.y;
        // These are relative to the pivot at (0, 0). A size of {2, 4} with pivot {0.5, 0.25} gives
        // left -1, right 1, top 1 and bottom -3. The order matches the quad's in DrawPicture.
        const engine::Vector2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        ImageQuad quad;
        bool seen = true;
        for (int c = 0; c < 4; ++c) {
            // Turned while still relative to the pivot, so the part swings about it; the joint,
            // offset and shift are added afterwards and are not turned by the part's own angle.
            const engine::Vector2 turned = Turned(corners[c], pose.degrees);
            const engine::Vector3 world = toWorld({jointAt.x + part.offset.x + pose.shift.x + turned.x,
                                                   jointAt.y + part.offset.y + pose.shift.y + turned.y});
            const auto projected = projector.Project(world);
            // A quad needs all four corners, so one that cannot be projected drops this part
            // alone; the others are still drawn.
            if (!projected) {
                seen = false;
                break;
            }
            quad.corners[c] = projected->pixel;
        }
        if (seen) DrawTinted(device, *images_[i], quad, tint);
    }
    return true;
}

}  // namespace platform::render
