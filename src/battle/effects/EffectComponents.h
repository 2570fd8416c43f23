#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// Registers the effect components templates may name:
// - the pool's `EffectGameObjectItem` (`initialSize`, 1) and
//   `TrailRendererPooling` (no fields);
// - the effect endings `Character1Skill2VfxRecycle` (no fields),
//   `Character1Skill6SonicBoomVfxRecycle` (`interval`, 0.1) and
//   `Character3Skill1VfxRecycle` (`timeToLive`, -1, and its controllers as
//   keys numbered from 0: `controller<N>.animator` and
//   `controller<N>.object002`, names of objects below the effect, and
//   `controller<N>.animationName`);
// - `MaterialMotion`: `update` (bool) and its layers as keys numbered from
//   0, a layer being read while `layer<N>.property` is present:
//   `layer<N>.property` (the material property's name), `.kind`
//   (a MotionPropertyType name, "Color" unless given), `.material` (index,
//   0), `.motion` (a TextureMotionType name, "scroll"), `.speed` (1),
//   `.curveX` and `.curveY` (keyframe curve texts, "0 0; 1 1"), `.loop`
//   (whether the curves repeat, true), `.gradient` (colour gradient text,
//   opaque white) and `.rows`, `.columns`, `.startFrame`, `.endFrame` (0).
// - `ShiftUV`: `random_U`, `random_V` (bool), `U_Offset`, `V_Offset`
//   (float) and `seed` (int, 0) of its own look-only generator.
// - `EaseMove`: `tuning`, the memory shard flight's tuning (EaseMove::Tuning),
//   on a template only read, never played.
void RegisterEffectComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
