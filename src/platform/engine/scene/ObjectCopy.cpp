#include "platform/engine/scene/ObjectCopy.h"

#include <vector>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {
namespace {

// The source tree as it is before the copy starts, so a copy placed inside
// its own source is not copied into itself.
struct SourceNode {
    const SceneObject* object;
    std::vector<SourceNode> children;
};

SourceNode Snapshot(const SceneObject& object) {
    SourceNode node{&object, {}};
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.GetChild(i);
        if (!child.IsDestroyed()) node.children.push_back(Snapshot(child));
    }
    return node;
}

// Copies the object's settings, components and children onto a copy that
// is not active in the hierarchy, so no hook runs before the tree is whole.
void CopyInto(const SourceNode& source, SceneObject& copy) {
    const SceneObject& object = *source.object;
    copy.SetLayer(object.Layer());
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(object.GetTransform().LocalPosition());
    transform.SetLocalEulerAngles(object.GetTransform().LocalEulerAngles());
    transform.SetLocalScale(object.GetTransform().LocalScale());
    for (const CopyableComponent* component : object.GetComponents<CopyableComponent>()) component->CopyTo(copy);
    for (const SourceNode& child : source.children) {
        SceneObject& childCopy = copy.OwnerScene().CreateObject(child.object->Name(), &copy);
        childCopy.SetActive(child.object->ActiveSelf());
        CopyInto(child, childCopy);
    }
}

}  // namespace

SceneObject& CopyObject(const SceneObject& source, SceneObject* parent) {
    const SourceNode snapshot = Snapshot(source);
    SceneObject& copy = source.OwnerScene().CreateObject(source.Name(), parent);
    copy.SetActive(false);
    CopyInto(snapshot, copy);
    copy.SetActive(source.ActiveSelf());
    return copy;
}

}  // namespace platform::engine
