#pragma once

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace platform::anim {

// Lets templates name "ClipAnimation" (field "clips": the resource path of a
// clip table) and "SkeletonAnimation" (fields "skeleton": the resource path
// of a skeleton, "timeScale", "flipX"). Tables and skeletons are read once
// per path from the given store, which must outlive the registry.
void RegisterAnimComponents(engine::ComponentRegistry& registry, engine::AssetStore& assets);

}  // namespace platform::anim
