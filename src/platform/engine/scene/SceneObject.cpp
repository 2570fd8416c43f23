/*
 * Keeps a scene object's tree, its kept activity flag and the life of its components in step. Each
 * change to the tree or to a flag first refreshes activeInHierarchy_ down the subtree, which also
 * moves components with frame hooks in or out of the scene's lists, and only then runs Awake,
 * OnEnable or OnDisable. Per component, awoken_ and live_ record which hooks have run, so that
 * repeated or nested changes don't run one twice. While the scene's building_ flag is set, these
 * hooks are held back. Destruction marks the subtree first and leaves OnDestroy to a later
 * RunOnDestroy.
 */
#include "platform/engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/Error.h"
#include "platform/engine/scene/HookCall.h"
#include "platform/engine/scene/LayerChanges.h"
#include "platform/engine/scene/RootNames.h"
#include "platform/engine/scene/Scene.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::engine {

namespace {

// Scenes on other threads (tests, tools) may set layers too.
std::atomic<uint64_t> layerChanges{0};

}  // namespace

// Relaxed order is enough for a bare count: it says that layers changed, but orders no other
// memory between threads.
uint64_t LayerChanges() { return layerChanges.load(std::memory_order_relaxed); }

SceneObject& Component::Owner() const {
    // A component held through GetSharedComponent can outlive its object, whose destructor clears
    // owner_.
    if (!owner_) throw Error("The component's scene object is gone");
    return *owner_;
}

Transform& Component::GetTransform() const { return Owner().GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The scene is told on both sides of the write: here it still sees the old flag, and in
    // EnabledChanged the new one.
    if (owner_) owner_->OwnerScene().BeforeActivityChange(*this);
    enabled_ = enabled;
    if (owner_) owner_->OwnerScene().EnabledChanged(*this);
    // Before Awake only the flag is stored; Attach or Activate reads it later and runs OnEnable
    // after Awake.
    if (!owner_ || !awoken_) return;
    if (enabled && !live_ && owner_->ActiveInHierarchy()) {
        // Set before the hook runs, so a hook that calls SetEnabled again meets the new state and
        // OnEnable isn't repeated.
        live_ = true;
        CallHook(*this, &Component::OnEnable, "OnEnable");
    } else if (!enabled && live_) {
        live_ = false;
        CallHook(*this, &Component::OnDisable, "OnDisable");
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetFrameHooksIdle(bool idle) {
    if (frameIdle_ == idle) return;
    frameIdle_ = idle;
    if (owner_) owner_->OwnerScene().FrameIdleChanged(*this);
}

// A battle makes and ends objects by the hundred: their handle blocks (the
// slot with its reference counts), like their lists (see ObjectList), are
// taken from the memory ended ones left. A handle block comes back only once
// its last handle is gone, so a live handle never shares memory with another.
SceneObject::SceneObject(Scene& scene, uint64_t id, std::string name)
    : scene_(scene),
      id_(id),
      name_(std::move(name)),
      transform_(*this),
      self_(std::allocate_shared<SceneObject*>(memory::RecyclingAllocator<SceneObject*>{}, this)) {}

SceneObject::~SceneObject() {
    // Shared holders may keep a component after this, so it must not keep a pointer to the object
    // being freed.
    for (const auto& component : components_) component->owner_ = nullptr;
    if (inScene_) --scene_.objectCount_;
    // The components, then the children, end here, before the object's
    // transform and handle; the name's room is kept for the next objects.
    kinds_.clear();
    components_.clear();
    children_.clear();
    memory::GiveBackText(name_);
}

void SceneObject::SetName(std::string name) {
    const bool liveRoot = IsLiveRoot();
    // The root leaves the name index while name_ still holds the old name and enters it again
    // under the new one.
    if (liveRoot) scene_.rootNames_->Remove(*this);
    memory::GiveBackText(name_);
    name_ = std::move(name);
    if (liveRoot) scene_.rootNames_->Add(*this);
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool active = ActiveUnderParent();
    // An unchanged flag ends the walk here: children depend only on their own state and this flag,
    // so theirs can't have changed either.
    if (active == activeInHierarchy_) return;
    BeforeActivityChange();
    activeInHierarchy_ = active;
    if (inScene_) UpdateFrameList();
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Compared with the state after the change, since the own flag may have no effect: under an
    // inactive parent both are false and no hook runs.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (scene_.building_) return;
    const bool now = ActiveInHierarchy();
    if (!was && now) {
        Activate();
    } else if (was && !now) {
        Deactivate();
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent) {
        if (&parent->scene_ != &scene_) throw Error(fmt::format("SetParent: '{0}' belongs to another scene", parent->name_));
        if (parent->destroyed_) throw Error(fmt::format("SetParent: '{0}' is destroyed", parent->name_));
        // The walk starts at the new parent itself, so it also catches an object put under itself.
        // With A over B over C, moving A under C visits C, B, then A and throws. All checks come
        // before the first change, so a throw leaves the tree as it was.
        for (const SceneObject* p = parent; p; p = p->parent_) {
            if (p == this) throw Error(fmt::format("SetParent: '{0}' cannot go under itself or its own child '{1}'", name_, parent->name_));
        }
    }
    // Activity and world values are read while the old parent is still in place; after the move
    // they would be worked out from the new one.
    const bool was = ActiveInHierarchy();
    const Vector3 position = transform_.Position();
    const float rotation = transform_.RotationZ();
    const Vector3 scale = transform_.LossyScale();

    if (IsLiveRoot()) scene_.rootNames_->Remove(*this);
    // Ownership is held here between the two lists, so the object isn't freed while it is in
    // neither.
    std::unique_ptr<SceneObject> self = scene_.Detach(*this);
    parent_ = parent;
    (parent ? parent->children_ : scene_.roots_).push_back(std::move(self));
    if (IsLiveRoot()) scene_.rootNames_->Add(*this);
    RefreshActiveInHierarchy();
    transform_.WorldMoved();

    if (worldPositionStays) {
        const float parentRotation = parent ? parent->transform_.RotationZ() : 0.0f;
        const Vector3 parentScale = parent ? parent->transform_.LossyScale() : Vector3{1.0f, 1.0f, 1.0f};
        // A parent scale of 0 has no inverse, so that axis gets local scale 0. Otherwise a world
        // scale of 3 under a parent scale of 2 becomes 1.5 locally.
        auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
        transform_.SetLocalRotationZ(rotation - parentRotation);
        transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
        transform_.SetPosition(position);
    }
    if (scene_.building_) return;
    const bool now = ActiveInHierarchy();
    if (!was && now) {
        Activate();
    } else if (was && !now) {
        Deactivate();
    }
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    // Clamped after the object has left the list, so the size is a valid place and means the end.
    // With A, B, C, moving A to 5 leaves two siblings, clamps to 2 and gives B, C, A.
    const auto place = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), std::move(self));
}

int SceneObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        // A destroyed child can stay in the list until the end of the tick, so it is passed over
        // by its flag.
        if (!child->destroyed_ && child->name_ == name) return child.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDeepChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        // A child's whole subtree is searched before the next sibling, so a deep match under the
        // first child wins over a direct child further on.
        if (SceneObject* found = child->FindDeepChild(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLayer(int layer, bool recursive) {
    if (layer < 0 || layer > 31) throw Error(fmt::format("SetLayer: layer {0} is outside 0 to 31", layer));
    if (layer_ != layer) {
        layer_ = layer;
        // Counts real changes only; setting the same layer again leaves the count alone.
        layerChanges.fetch_add(1, std::memory_order_relaxed);
    }
    if (!recursive) return;
    // Reached even when this object already had the layer, as its children may differ.
    for (const auto& child : children_) child->SetLayer(layer, true);
}

void SceneObject::Destroy(SceneObject& object) {
    if (object.destroyed_) return;
    // Activity and the root's name entry are dealt with before MarkDestroyed, which clears the
    // active flag and makes IsLiveRoot false.
    const bool wasActive = object.ActiveInHierarchy();
    if (object.IsLiveRoot()) object.scene_.rootNames_->Remove(object);
    object.MarkDestroyed();
    if (wasActive && !object.scene_.building_) object.Deactivate();
    object.scene_.AddDestroyed(object);
}

void SceneObject::Attach(std::shared_ptr<Component> component, ComponentKind kind) {
    component->owner_ = this;
    // The size before the push is the component's own place: the third one gets slot 2.
    component->slot_ = static_cast<uint32_t>(components_.size());
    component->hasFrameHooks_ = kind.hasFrameHooks;
    component->hasUpdate_ = kind.hasUpdate;
    component->hasUpdates_ = kind.hasUpdates;
    component->hasLateUpdate_ = kind.hasLateUpdate;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // Grows together with components_, because FindComponent uses a place in one list as an index
    // into the other.
    kinds_.push_back(kind);
    if (inScene_) scene_.Enlist(*this, attached, kind);
    if (scene_.building_ || !ActiveInHierarchy()) return;
    attached.awoken_ = true;
    CallHook(attached, &Component::Awake, "Awake");
    // Awake may have disabled the component, deactivated the object or already caused OnEnable, so
    // all of it is checked again.
    if (attached.enabled_ && !attached.live_ && attached.IsActiveAndEnabled()) {
        attached.live_ = true;
        CallHook(attached, &Component::OnEnable, "OnEnable");
    }
}

void SceneObject::Activate() {
    // Hooks may change the tree, so indexes are read afresh and every state
    // is checked again before each call.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // An earlier hook may have deactivated the object; the rest of its components and its
        // children are then left alone.
        if (!ActiveInHierarchy()) return;
        if (!component.awoken_) {
            component.awoken_ = true;
            CallHook(component, &Component::Awake, "Awake");
        }
        if (component.enabled_ && !component.live_ && ActiveInHierarchy()) {
            component.live_ = true;
            CallHook(component, &Component::OnEnable, "OnEnable");
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        if (child.ActiveInHierarchy()) child.Activate();
    }
}

void SceneObject::Deactivate() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Goes by live_ and not by the active flags, which are already cleared when this runs.
        // Components that never had OnEnable get no OnDisable.
        if (!component.live_) continue;
        component.live_ = false;
        CallHook(component, &Component::OnDisable, "OnDisable");
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Deactivate();
}

void SceneObject::UpdateFrameList() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!kinds_[i].hasFrameHooks) continue;
        if (activeInHierarchy_) {
            scene_.JoinFrameList(*components_[i]);
        } else {
            scene_.LeaveFrameList(*components_[i]);
        }
    }
}

void SceneObject::BeforeActivityChange() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (kinds_[i].hasFrameHooks) scene_.BeforeActivityChange(*components_[i]);
    }
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    // Comes before the active flag is cleared, so the scene hears of the change while the old
    // state stands.
    BeforeActivityChange();
    activeInHierarchy_ = false;
    if (inScene_) UpdateFrameList();
    *self_ = nullptr;
    for (const auto& child : children_) child->MarkDestroyed();
}

void SceneObject::RunOnDestroy() {
    // Children come first, so a parent's OnDestroy runs after those of its whole subtree.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunOnDestroy();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // A component that was never awoken, such as one on an object that was never active, gets
        // no OnDestroy.
        if (component.awoken_) CallHook(component, &Component::OnDestroy, "OnDestroy");
    }
}

}  // namespace platform::engine
