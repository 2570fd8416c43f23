/*
 * Draws particles and trail points as upright square pictures facing the device. Both Draw methods
 * fetch the picture from the library, work out a world position, size and opacity for each copy,
 * and leave the projection to one shared helper. No state is kept between frames apart from what
 * the library holds.
 */
#include "platform/render/ParticleArtDrawer.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ParticleArt.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldProjection.h"

namespace platform::render {
namespace {

// The picture, `size` units square, centred on the world point at the camera's projection.
void DrawAt(RenderDevice& device, const ArtImage& image, const engine::Camera& camera, engine::Vector3 world, float size,
            float alpha) {
    const auto projected = ProjectOnDevice(camera, world, device);
    if (!projected) return;
    // From here on the size is in pixels: 0.3 units at 100 pixels a unit give a half side of 15.
    const float half = size * 0.5f * projected->pixelsPerUnit;
    const engine::Vector2 c = projected->pixel;
    const ImageQuad quad{{{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}}};
    device.DrawImage(image, quad, {1.0f, 1.0f, 1.0f, alpha}, ImageBlend::Normal);
}

}  // namespace

// The result is ignored: the lookup is made for its effect on the library, ahead of the first
// Draw.
void ParticleArtDrawer::Prepare(const ParticleArt& art) { library_.Find(art.picture); }

void ParticleArtDrawer::Draw(const ParticleSystem& system, const engine::Camera& camera, RenderDevice& device) {
    // Children are left out of the question, since this call draws one system from its own art and
    // age. A paused system still counts as alive and is drawn at its held age.
    if (!system.art || !system.IsAlive(false)) return;
    const ArtImage* image = library_.Find(system.art->picture);
    if (image == nullptr) return;
    const engine::Transform& transform = system.GetTransform();
    const engine::Vector3 origin = transform.Position();
    // This scales the flight distances as well as the pictures. The absolute value keeps a
    // mirrored object's sizes positive: an x scale of -1.5 with a startSize of 2 gives 3.
    const float scale = std::abs(transform.LossyScale().x) * system.startSize;
    const ParticleTiming timing{system.duration, system.startDelay, system.startLifetime, system.looping};
    ForEachParticle(*system.art, timing, system.Age(), [&](const Particle& particle) {
        const engine::Vector3 at{origin.x + particle.offset.x * scale, origin.y + particle.offset.y * scale, origin.z};
        DrawAt(device, *image, camera, at, particle.size * scale, particle.alpha);
    });
}

void ParticleArtDrawer::Draw(const TrailRenderer& trail, const engine::Camera& camera, RenderDevice& device) {
    if (!trail.art || !(trail.time > 0.0f)) return;
    const ArtImage* image = library_.Find(trail.art->picture);
    if (image == nullptr) return;
    for (int i = 0; i < trail.PositionCount(); ++i) {
        // Capped at 1 so that a point older than the trail's time gets opacity 0, not a negative
        // one. At age 0.25 of 0.5 the picture has three quarters of its size and half its opacity.
        const float share = std::fmin(1.0f, trail.GetAge(i) / trail.time);
        DrawAt(device, *image, camera, trail.GetPosition(i), trail.art->size * (1.0f - 0.5f * share), 1.0f - share);
    }
}

}  // namespace platform::render
