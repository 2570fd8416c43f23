#pragma once

namespace platform::engine {
class Camera;
}

namespace platform::render {

class ArtLibrary;
class ParticleSystem;
class RenderDevice;
class TrailRenderer;
struct ParticleArt;

// Draws particle effects and trails as copies of their art's picture: an
// effect's particles from its age (ForEachParticle), a trail's points where
// they were left, each smaller and clearer as it ages. Where the picture is
// missing nothing is drawn: the effect and the trail had no look before.
class ParticleArtDrawer {
public:
    explicit ParticleArtDrawer(ArtLibrary& library) : library_(library) {}

    // Rasterises the art's picture, if not yet done.
    void Prepare(const ParticleArt& art);
    void Draw(const ParticleSystem& system, const engine::Camera& camera, RenderDevice& device);
    void Draw(const TrailRenderer& trail, const engine::Camera& camera, RenderDevice& device);

private:
    ArtLibrary& library_;
};

}  // namespace platform::render
