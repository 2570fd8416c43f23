#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace av {

// Lets templates name the effect and sound components of this folder:
// ParticleRotation ("mode"), ParticleAutoReturnToPool ("timeToLive"),
// VfxNotAutoSpawn ("vfxType"), the sword markers ("wave"), the other
// markers, ParticleRenderquere ("extra"), StencilUIPostFx, CustomSound
// ("sfx"), ModelEffectEditor ("fxShowOff": the names of descendants), and
// the particle systems and trails of the render layer. Enum fields are
// member names ("mode": "FLIP", "sfx": "SHOW_POPUP"); an unknown name fails
// the instantiation, naming the field.
void RegisterComponents(platform::engine::ComponentRegistry& registry);

}  // namespace av
