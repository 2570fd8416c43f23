#pragma once

namespace platform::engine {

class SceneObject;

// A component that copies of its object take along (see CopyObject).
class CopyableComponent {
public:
    virtual ~CopyableComponent() = default;
    // Adds a component of the same kind and settings to the copy.
    virtual void CopyTo(SceneObject& copy) const = 0;

protected:
    CopyableComponent() = default;
};

// Makes a copy of the object and its subtree, as the last child of the
// parent (or the last root): the names, active flags, layers and local
// transforms, and the components that are CopyableComponent; the other
// components are left out. Destroyed children are skipped. Awake and
// OnEnable of the copied components run once the whole copy is built, for
// the objects active in the hierarchy. Throws platform::Error for a parent
// that is destroyed or belongs to another scene.
SceneObject& CopyObject(const SceneObject& source, SceneObject* parent = nullptr);

}  // namespace platform::engine
