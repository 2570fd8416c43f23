#pragma once

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace platform::anim {

// Lets templates name "ClipAnimation" (field "clips": the resource path of a
// clip table), "SkeletonAnimation" (fields "skeleton": the resource path of
// a skeleton, "timeScale", "flipX") and "StateAnimator" (field "speed", and
// its states as keys numbered from 0: "state<N>.name", "state<N>.length").
// Tables and skeletons are read once per path from the given store, which
// must outlive the registry.
void RegisterAnimComponents(engine::ComponentRegistry& registry, engine::AssetStore& assets);

}  // namespace platform::anim
