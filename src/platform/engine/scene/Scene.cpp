#include "platform/engine/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iterator>

#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/HookCall.h"
#include "platform/engine/scene/RootNames.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/TemplateFieldValues.h"
#include "platform/memory/SpareNames.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::engine {
namespace {

uint64_t NextObjectId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

// Drawn from one count for every scene, so no two scenes' sets share a name.
uint64_t NextComponentSetVersion() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

// A chain up to the template's root, written out ("Fighter/Model") only for
// an error: building a copy writes no text for its nodes.
struct Scene::NodePath {
    const NodePath* parent;
    std::string_view name;

    std::string Text() const {
        return parent != nullptr ? fmt::format("{0}/{1}", parent->Text(), name) : std::string(name);
    }
};

namespace {

// The lists and the root names' table an ended scene leaves the next one on
// its thread, emptied, with their room: the scene of the next battle reaches
// the sizes the last one reached without growing them through those again.
struct ListsRoom {
    std::unique_ptr<RootNames> rootNames;
    ObjectList<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> frameComponents;
    std::vector<Component*> lateComponents;
    std::vector<Component*> joining;
    std::vector<Component*> leaving;
    std::vector<Camera*> cameras;
    std::vector<ObjectList<Component*>> byKind;
    std::vector<uint32_t> freedKinds;
    std::vector<SceneObject*> destroyed;
    std::vector<SceneObject*> freeing;
};

}  // namespace

Scene::Scene(const ComponentRegistry& registry)
    : registry_(registry), componentSetVersion_(NextComponentSetVersion()) {
    auto* spares = memory::ThreadSpares<ListsRoom>::OfThisThread();
    ListsRoom room = spares ? spares->Take() : ListsRoom{};
    rootNames_ = room.rootNames ? std::move(room.rootNames) : std::make_unique<RootNames>();
    roots_ = std::move(room.roots);
    frameComponents_ = std::move(room.frameComponents);
    lateComponents_ = std::move(room.lateComponents);
    joining_ = std::move(room.joining);
    leaving_ = std::move(room.leaving);
    cameras_ = std::move(room.cameras);
    byKind_ = std::move(room.byKind);
    freedKinds_ = std::move(room.freedKinds);
    destroyed_ = std::move(room.destroyed);
    freeing_ = std::move(room.freeing);
    // The lists a tick fills in bursts (a wave's last blow ends its effects
    // together, a popup shows a tree of objects) start with room for a busy
    // tick when no ended scene left theirs, so the first burst of a battle
    // does not grow them through sizes.
    constexpr std::size_t kBurstRoom = 128;
    for (auto* list : {&joining_, &leaving_}) list->reserve(kBurstRoom);
    for (auto* list : {&destroyed_, &freeing_}) list->reserve(kBurstRoom);
}

Scene::~Scene() {
    for (std::size_t i = 0; i < roots_.size(); ++i) SceneObject::Destroy(*roots_[i]);
    FlushDestroyed();
    auto* spares = memory::ThreadSpares<ListsRoom>::OfThisThread();
    if (!spares) return;
    ListsRoom room;
    rootNames_->Clear();
    room.rootNames = std::move(rootNames_);
    const auto emptied = [](auto& list) {
        list.clear();
        return std::move(list);
    };
    room.roots = emptied(roots_);
    room.frameComponents = emptied(frameComponents_);
    room.lateComponents = emptied(lateComponents_);
    room.joining = emptied(joining_);
    room.leaving = emptied(leaving_);
    room.cameras = emptied(cameras_);
    for (ObjectList<Component*>& listed : byKind_) listed.clear();
    room.byKind = std::move(byKind_);
    room.freedKinds = emptied(freedKinds_);
    room.destroyed = emptied(destroyed_);
    room.freeing = emptied(freeing_);
    spares->Keep(std::move(room));
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent && &parent->scene_ != this) throw Error(fmt::format("CreateObject: '{0}' belongs to another scene", parent->name_));
    if (parent && parent->destroyed_) throw Error(fmt::format("CreateObject: '{0}' is destroyed", parent->name_));
    std::unique_ptr<SceneObject> object(new SceneObject(*this, NextObjectId(), std::move(name)));
    SceneObject& created = *object;
    created.parent_ = parent;
    created.activeInHierarchy_ = created.ActiveUnderParent();
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    created.inScene_ = true;
    created.order_ = nextOrder_++;
    ++objectCount_;
    if (!parent) rootNames_->Add(created);
    return created;
}

SceneObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(index)].get();
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    const RootNames::Roots& named = rootNames_->Named(name);
    if (named.size() <= 1) return named.empty() ? nullptr : named.front();
    // Several roots share the name: the first in the roots' order.
    for (const auto& root : roots_) {
        if (!root->destroyed_ && root->name_ == name) return root.get();
    }
    return nullptr;
}

Result<SceneObject*> Scene::Instantiate(const SceneTemplate& sceneTemplate, SceneObject* parent) {
    if (parent && (&parent->scene_ != this || parent->destroyed_)) {
        return Failure{fmt::format("Cannot instantiate template '{0}' under '{1}': it is destroyed or in another scene",
                                   sceneTemplate.Path(), parent->name_)};
    }
    std::unique_ptr<SceneObject> root;
    building_ = true;
    try {
        root = Build(sceneTemplate, sceneTemplate.Root(), parent, NodePath{nullptr, sceneTemplate.Root().name});
    } catch (const std::exception& error) {
        building_ = false;
        return Failure{error.what()};
    }
    building_ = false;

    SceneObject& built = *root;
    (parent ? parent->children_ : roots_).push_back(std::move(root));
    // Its world values may have been asked while it was built, before the
    // parent could mark it stale.
    built.transform_.WorldMoved();
    Register(built);
    if (!parent) rootNames_->Add(built);
    if (built.ActiveInHierarchy()) built.Activate();
    return &built;
}

void Scene::Register(SceneObject& object) {
    object.inScene_ = true;
    object.order_ = nextOrder_++;
    // Parents come first, so each object reads its parent's final state.
    object.activeInHierarchy_ = object.ActiveUnderParent();
    ++objectCount_;
    for (std::size_t i = 0; i < object.components_.size(); ++i) Enlist(object, *object.components_[i], object.kinds_[i]);
    for (const auto& child : object.children_) Register(*child);
}

void Scene::Enlist(SceneObject& object, Component& component, ComponentKind kind) {
    if (kind.index >= byKind_.size()) byKind_.resize(kind.index + 1);
    byKind_[kind.index].push_back(&component);
    componentSetVersion_ = NextComponentSetVersion();
    if (ComponentMatch<Camera>::Is(component, kind.index)) cameras_.push_back(ComponentMatch<Camera>::Cast(component));
    if (kind.hasFrameHooks && object.activeInHierarchy_) JoinFrameList(component);
}

void Scene::JoinFrameList(Component& component) {
    if (component.listed_ || !component.enabled_ || !component.WantsFrameVisits()) return;
    if (inPhase_) {
        joining_.push_back(&component);
    } else {
        InsertFrameComponent(component);
    }
}

void Scene::LeaveFrameList(Component& component) {
    if (!component.listed_) return;
    if (inPhase_) {
        leaving_.push_back(&component);
    } else {
        RemoveFrameComponent(component);
    }
}

bool Scene::Listable(const Component& component) {
    return component.owner_->activeInHierarchy_ && component.enabled_ && component.WantsFrameVisits();
}

void Scene::EnabledChanged(Component& component) {
    // An object of a template still being built is listed as it is added.
    if (!component.hasFrameHooks_ || !component.owner_->inScene_) return;
    if (!component.enabled_) {
        LeaveFrameList(component);
    } else if (component.owner_->activeInHierarchy_) {
        JoinFrameList(component);
    }
}

void Scene::FrameIdleChanged(Component& component) {
    // An object of a template still being built is listed as it is added.
    if (!component.hasFrameHooks_ || !component.owner_->inScene_) return;
    if (!component.WantsFrameVisits()) {
        LeaveFrameList(component);
    } else if (!component.listed_ && Listable(component)) {
        // Even when its object became active during the running phase (and
        // waits in joining_): the phase skips it as it skips every component
        // that was not active and enabled as it began.
        InsertFrameComponent(component);
    }
}

std::vector<Component*>::iterator Scene::FramePlace(std::vector<Component*>& list, const Component& component) {
    const uint64_t order = component.owner_->order_;
    const uint32_t slot = component.slot_;
    return std::partition_point(list.begin(), list.end(), [&](const Component* listed) {
        const uint64_t listedOrder = listed->owner_->order_;
        return listedOrder < order || (listedOrder == order && listed->slot_ < slot);
    });
}

bool Scene::InUpdateList(const Component& component) { return !component.started_ || component.hasUpdate_; }

void Scene::InsertFrameComponent(Component& component) {
    // Objects mostly become active while they are the newest, so this is
    // nearly always the end of the list.
    if (InUpdateList(component)) InsertInto(frameComponents_, component);
    if (component.hasLateUpdate_) InsertInto(lateComponents_, component);
    component.listed_ = true;
}

void Scene::InsertInto(std::vector<Component*>& list, Component& component) {
    const auto place = FramePlace(list, component);
    // At or before the one being visited: its turn in this phase has passed.
    if (inPhase_ && &list == visiting_ && static_cast<std::size_t>(place - list.begin()) <= cursor_) ++cursor_;
    list.insert(place, &component);
}

void Scene::EraseFrom(std::vector<Component*>& list, const Component& component) {
    const auto place = FramePlace(list, component);
    if (place != list.end() && *place == &component) list.erase(place);
}

void Scene::RemoveFrameComponent(Component& component) {
    EraseFrom(frameComponents_, component);
    if (component.hasLateUpdate_) EraseFrom(lateComponents_, component);
    component.listed_ = false;
}

void Scene::BeforeActivityChange(Component& component) {
    if (!inPhase_ || component.changedInPhase_ == phaseSerial_) return;
    component.changedInPhase_ = phaseSerial_;
    component.activeAtPhaseStart_ = component.IsActiveAndEnabled();
}

std::unique_ptr<SceneObject> Scene::Build(const SceneTemplate& sceneTemplate, const TemplateNode& node,
                                          SceneObject* parent, const NodePath& nodePath) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, NextObjectId(), memory::TakeNameText(node.name)));
    object->parent_ = parent;
    object->activeSelf_ = node.active;
    object->activeInHierarchy_ = object->ActiveUnderParent();
    object->layer_ = node.layer;
    object->transform_.SetLocalPosition(node.position);
    object->transform_.SetLocalRotationZ(node.rotationZ);
    object->transform_.SetLocalScale(node.scale);

    // Room for what the template lists, so that building does not regrow
    // the lists (factories may still add more).
    object->components_.reserve(node.components.size());
    object->kinds_.reserve(node.components.size());
    object->children_.reserve(node.children.size());
    for (const TemplateComponent& component : node.components) {
        const ComponentFactory* factory = registry_.Find(component.type);
        if (!factory) {
            throw Error(fmt::format("Unknown component type '{0}' in template '{1}' at node '{2}'", component.type,
                                    sceneTemplate.Path(), nodePath.Text()));
        }
        ComponentFields fields(component.Fields());
        const BuildingFields building(component.fields);
        try {
            (*factory)(*object, fields);
            fields.CheckAllRead();
        } catch (const std::exception& error) {
            throw Error(fmt::format("Bad component '{0}' in template '{1}' at node '{2}': {3}", component.type,
                                    sceneTemplate.Path(), nodePath.Text(), error.what()));
        }
    }
    for (const TemplateNode& child : node.children) {
        object->children_.push_back(Build(sceneTemplate, child, object.get(), NodePath{&nodePath, child.name}));
    }
    return object;
}

void Scene::Update(float deltaTime) { RunPhase(Phase::Update, deltaTime); }

void Scene::LateUpdate(float deltaTime) { RunPhase(Phase::LateUpdate, deltaTime); }

void Scene::RunPhase(Phase phase, float deltaTime) {
    // A phase visits the components that were active and enabled as it
    // began and still are when their turn comes: one added, enabled or
    // activated during the phase waits for the next tick, and none is freed
    // before the end of the tick. Only the components with per-frame hooks
    // on active objects are listed: in the update phase those still to start
    // and those with an Update, in the late phase those with a LateUpdate;
    // the others' hooks are Component's own, which do nothing.
    // An idle component (see SetFrameHooksIdle) leaves the lists at the end
    // of the phase it became idle in, and comes back as soon as it is busy.
    ++phaseSerial_;
    inPhase_ = true;
    const uint64_t serial = phaseSerial_;
    // As a phase begins, every listed component is enabled on an object
    // active in the hierarchy (a change of either outside a phase moves it
    // at once, and those of a phase are settled at its end), and every
    // change of either during the phase is noted first (BeforeActivityChange):
    // a component noted in none is as it was, so it is visited unasked.
    const auto visited = [serial](const Component& component) {
        return component.changedInPhase_ != serial || (component.activeAtPhaseStart_ && component.IsActiveAndEnabled());
    };
    // The list may grow during the phase (InsertInto keeps cursor_ on the
    // component being visited), so its size is asked each time round.
    if (phase == Phase::LateUpdate) {
        std::vector<Component*>& list = lateComponents_;
        visiting_ = &list;
        for (cursor_ = 0; cursor_ < list.size(); ++cursor_) {
            Component* component = list[cursor_];
            if (visited(*component) && component->started_) {
                CallHook(*component, &Component::LateUpdate, "LateUpdate", deltaTime);
            }
        }
    } else {
        std::vector<Component*>& list = frameComponents_;
        visiting_ = &list;
        for (cursor_ = 0; cursor_ < list.size(); ++cursor_) {
            Component* component = list[cursor_];
            if (!visited(*component)) continue;
            if (!component->started_) {
                component->started_ = true;
                CallHook(*component, &Component::Start, "Start");
                // A class with Start alone, or one idle from the first, is done;
                // one with LateUpdate alone is done with this phase.
                if (!component->WantsFrameVisits() || !component->hasUpdate_) LeaveFrameList(*component);
                if (!component->IsActiveAndEnabled()) continue;
            }
            CallHook(*component, &Component::Update, "Update", deltaTime);
        }
    }
    inPhase_ = false;
    visiting_ = nullptr;
    // Each in its state at the end of the phase: an object may have changed
    // more than once during it.
    for (Component* component : leaving_) {
        if (!component->listed_) continue;
        if (!Listable(*component)) {
            RemoveFrameComponent(*component);
        } else if (!InUpdateList(*component)) {
            EraseFrom(frameComponents_, *component);
        }
    }
    leaving_.clear();
    for (Component* component : joining_) {
        if (!component->listed_ && Listable(*component)) InsertFrameComponent(*component);
    }
    joining_.clear();
}

void Scene::FlushDestroyed() {
    // OnDestroy hooks may destroy more objects; those are freed in the next
    // round. No live object can sit under a destroyed one (SetParent and
    // CreateObject refuse it), so an object is freed either as a top-most
    // destroyed object or inside one.
    while (!destroyed_.empty()) {
        freeing_.clear();
        std::swap(freeing_, destroyed_);
        std::erase_if(freeing_, [](SceneObject* object) { return object->parent_ && object->parent_->destroyed_; });
        for (SceneObject* object : freeing_) object->RunOnDestroy();
        std::erase_if(cameras_, [](const Camera* camera) { return camera->Owner().IsDestroyed(); });
        UnlistFreedComponents();
        for (SceneObject* object : freeing_) Detach(*object).reset();
    }
    freeing_.clear();
}

void Scene::UnlistFreedComponents() {
    freedKinds_.clear();
    for (const SceneObject* object : freeing_) NoteKindsOf(*object);
    std::sort(freedKinds_.begin(), freedKinds_.end());
    freedKinds_.erase(std::unique(freedKinds_.begin(), freedKinds_.end()), freedKinds_.end());
    // Every destroyed object is freed before FlushDestroyed returns, those
    // destroyed by this round's OnDestroy hooks in the next round, so any
    // destroyed owner may leave the lists now.
    for (const uint32_t kind : freedKinds_) {
        std::erase_if(byKind_[kind], [](const Component* component) { return component->owner_->destroyed_; });
    }
    if (!freedKinds_.empty()) componentSetVersion_ = NextComponentSetVersion();
}

void Scene::NoteKindsOf(const SceneObject& object) {
    // An object of a template still being built was never listed.
    if (!object.inScene_) return;
    for (const ComponentKind& kind : object.kinds_) freedKinds_.push_back(kind.index);
    for (const auto& child : object.children_) NoteKindsOf(*child);
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    // Looked for from the last: the objects a battle frees (effects, hit
    // numbers) are mostly the newest of siblings that may number hundreds.
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& s) { return s.get() == &object; });
    std::unique_ptr<SceneObject> detached = std::move(*found);
    siblings.erase(std::next(found).base());
    return detached;
}

}  // namespace platform::engine
