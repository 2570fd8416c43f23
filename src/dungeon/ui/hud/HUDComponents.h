#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets the HUD templates name the fighter HUD's components:
// - "HUDView": no fields;
// - "UIFollowTarget": "disableIfInvisible", "disableAffectVisible",
//   "offset" and "offset3d" ([x, y, z]);
// - "HUDText": "depth", "textFormat", "duration", "delayBetweenEntry",
//   "maxOffsetValue", "maxScaleValue", "maxRandomStartOffset" and
//   "shiftOffset" ([x, y, z]), and the curves "offsetCurve", "alphaCurve",
//   "scaleCurve" (as KeyframeCurve::FromJson reads them);
// - "SubHpBarView": no fields; it trails its parent's bar.
void RegisterHUDComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
