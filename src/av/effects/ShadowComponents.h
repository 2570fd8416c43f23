#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace av {

// Lets templates name the afterimage components:
// - DashShadow: "prefab" (the name of the descendant copied), "material"
//   (the name of a new material the afterimages draw with);
// - DodgeShadow: the same, and "MaxInstances", "Rate", "InstanceLiveTime",
//   "ReservedTime" (none negative), "AlphaName" and "AlphaOverLifeTime"
//   (curve keys, "0 1; 1 0").
void RegisterShadowComponents(platform::engine::ComponentRegistry& registry);

}  // namespace av
