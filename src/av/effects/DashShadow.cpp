/*
 * Makes afterimage copies of a prefab object at the owner's pose. Awake resolves the prefab by
 * name when no live handle was set, and SpawnCopy later reads that handle. SpawnCopy then poses
 * the copy, swaps its materials when one is given, and activates it last.
 */
#include "av/effects/DashShadow.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DLog.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace av {
namespace {

using platform::engine::Material;
using platform::engine::Renderer;
using platform::engine::SceneObject;

void DrawWith(SceneObject& object, const std::shared_ptr<Material>& material) {
    for (Renderer* renderer : object.GetComponents<Renderer>()) {
        // A renderer without materials still gets one slot. With 3 slots, all 3 share the one
        // material, so a single property change reaches the whole copy.
        const std::size_t slots = std::max<std::size_t>(renderer->SharedMaterials().size(), 1);
        renderer->SetSharedMaterials(Renderer::Materials(slots, material));
    }
    for (int i = 0; i < object.ChildCount(); ++i) DrawWith(*object.GetChild(i), material);
}

}  // namespace

void DashShadow::Awake() {
    if (prefabName.empty() || prefab.Alive()) return;
    if (SceneObject* found = Owner().FindDeepChild(prefabName)) {
        prefab = found->Handle();
    } else {
        core::DLog::LogError(fmt::format("The shadow of '{0}' finds no prefab '{1}' among its children", Owner().Name(), prefabName));
    }
}

SceneObject* DashShadow::SpawnCopy(const std::shared_ptr<Material>& drawnWith) {
    SceneObject* source = prefab.Get();
    if (!ready_ || !source) return nullptr;
    SceneObject& copy = platform::engine::CopyObject(*source);
    const platform::engine::Transform& pose = GetTransform();
    // The copy is a root object, so the owner's world pose can be written as its local pose.
    copy.GetTransform().SetLocalPosition(pose.Position());
    copy.GetTransform().SetLocalRotationZ(pose.RotationZ());
    copy.GetTransform().SetLocalScale(pose.LossyScale());
    if (drawnWith) DrawWith(copy, drawnWith);
    copy.SetActive(true);
    return &copy;
}

}  // namespace av
