#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ComponentKind.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/Transform.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"

namespace platform::engine {

class Scene;

// The lists of a scene object (its children, its components) and of the
// scene (its roots).
using memory::ObjectList;

// A node of the scene tree: a name, an active flag, a parent and ordered
// children, a transform, a layer and typed components. Made by a Scene,
// owned by its parent (or by the scene for a root), freed at the end of the
// tick it is destroyed in. Searches are depth-first in sibling order. Its
// memory, and its components', is that of ended ones when there is some.
class SceneObject : public memory::RecycledObject<SceneObject> {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Unique in the run, in creation order.
    uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active, and not destroyed. Kept as the
    // tree changes, so asking costs no walk up the parents.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable or OnDisable of the components whose state changes.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    // Moves the object under another parent (null: to the scene's roots), as
    // its last child. With worldPositionStays its world position, rotation
    // and scale are kept; otherwise its local ones. Throws platform::Error
    // when the new parent is the object itself or one of its descendants, or
    // belongs to another scene.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range.
    SceneObject* GetChild(int index) const;
    // Moves the object to that place among its siblings (clamped to the
    // first and last place); the others keep their order.
    void SetSiblingIndex(int index);
    // Its place among its siblings (the scene's roots for a root), from 0.
    int GetSiblingIndex() const;
    // The first direct child with that name, or null.
    SceneObject* FindChild(std::string_view name) const;
    // The first descendant with that name, depth-first in sibling order, or null.
    SceneObject* FindDeepChild(std::string_view name) const;

    int Layer() const { return layer_; }
    // Throws platform::Error outside [0, 31].
    void SetLayer(int layer, bool recursive = false);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // Makes a component of type T from the arguments and attaches it last;
    // on an object active in the hierarchy its Awake and OnEnable run now.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::allocate_shared<T>(memory::RecyclingAllocator<T>{}, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component),
               ComponentKind{ComponentKindIndex<T>(), Component::HasFrameHooks<T>(), Component::HasLateUpdate<T>(),
                             Component::HasUpdates<T>(), Component::HasUpdate<T>()});
        return added;
    }
    // The first component that is a T (T may be a base class, or an
    // interface a component implements besides Component), or null. Found by
    // the components' kinds (see ComponentMatch), without casting.
    template <class T>
    T* GetComponent() const {
        const std::size_t found = FindComponent<T>(0);
        return found < components_.size() ? ComponentMatch<T>::Cast(*components_[found]) : nullptr;
    }
    // The same, shared with the holder: for holders that may outlive the
    // object (pools). Once the object is freed the component has no owner.
    template <class T>
    std::shared_ptr<T> GetSharedComponent() const {
        const std::size_t found = FindComponent<T>(0);
        if (found >= components_.size()) return nullptr;
        return std::shared_ptr<T>(components_[found], ComponentMatch<T>::Cast(*components_[found]));
    }
    // Every component that is a T, in order.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // The same, appended to a list the caller keeps (a per-frame pass reuses
    // its buffer).
    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (std::size_t i = FindComponent<T>(0); i < components_.size(); i = FindComponent<T>(i + 1)) {
            found.push_back(ComponentMatch<T>::Cast(*components_[i]));
        }
    }
    template <class T>
    bool HasComponent() const {
        return FindComponent<T>(0) < components_.size();
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }

    ObjectHandle Handle() const { return ObjectHandle(self_); }
    bool IsDestroyed() const { return destroyed_; }
    Scene& OwnerScene() const { return scene_; }

    // Destroys the object and its subtree: handles to them answer null and
    // OnDisable runs at once; OnDestroy runs and the memory is freed at the
    // end of the tick. A second call does nothing.
    static void Destroy(SceneObject& object);

private:
    friend class Scene;

    SceneObject(Scene& scene, uint64_t id, std::string name);

    // The place of the first component from `from` on that is a T, or the
    // component count when there is none.
    template <class T>
    std::size_t FindComponent(std::size_t from) const {
        for (std::size_t i = from; i < kinds_.size(); ++i) {
            if (ComponentMatch<T>::Is(*components_[i], kinds_[i].index)) return i;
        }
        return kinds_.size();
    }
    void Attach(std::shared_ptr<Component> component, ComponentKind kind);
    // Whether the object is active in the hierarchy by its own state and its
    // parent's kept one.
    bool ActiveUnderParent() const { return activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_); }
    // Sets the kept state again after the object's own state or parent
    // changed, and its subtree's where it changed.
    void RefreshActiveInHierarchy();
    // Tells the scene, before the object's being active in the hierarchy
    // changes, of each component with per-frame hooks (see
    // Scene::BeforeActivityChange).
    void BeforeActivityChange();
    // Has the scene list or unlist its components with per-frame hooks as
    // the object is now active in the hierarchy or not.
    void UpdateFrameList();
    // A root of the scene not destroyed: the scene finds it by name.
    bool IsLiveRoot() const { return inScene_ && !parent_ && !destroyed_; }
    // Runs Awake and OnEnable, or OnDisable, through the active part of the
    // subtree, depth-first, each object's components in order.
    void Activate();
    void Deactivate();
    void MarkDestroyed();
    void RunOnDestroy();

    Scene& scene_;
    uint64_t id_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool activeInHierarchy_ = false;
    // Registered with the scene: not a part of a template still being built.
    bool inScene_ = false;
    // Its place in the scene's order of registration, which the update
    // phases follow.
    uint64_t order_ = 0;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    ObjectList<std::unique_ptr<SceneObject>> children_;
    ObjectList<std::shared_ptr<Component>> components_;
    ObjectList<ComponentKind> kinds_;  // of each component, in the same order
    Transform transform_;
    std::shared_ptr<SceneObject*> self_;  // what handles see; null once destroyed
};

}  // namespace platform::engine
