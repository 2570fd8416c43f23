#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/engine/scene/ComponentKind.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

class Camera;
class ComponentRegistry;
class RootNames;
class SceneTemplate;
struct TemplateNode;

// The scene objects of the running game: the root objects and everything
// under them. Updates components in object creation order, then component
// order, and frees destroyed objects at the end of the tick. It keeps lists
// of the cameras and of the components with per-frame hooks as components
// come and objects go, so no tick walks the whole tree or builds a list.
class Scene {
public:
    // The registry makes the components named in templates; it must outlive
    // the scene.
    explicit Scene(const ComponentRegistry& registry);
    // Destroys every object (OnDisable, then OnDestroy, children first).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object with no components, last child of the parent (or
    // last root). Throws platform::Error for a parent of another scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject* GetRoot(int index) const;
    // The first root object with that name that is not destroyed, or null.
    // Looked up by name, not by comparing every root.
    SceneObject* FindRoot(std::string_view name) const;

    // Builds a new tree from the template, as the last child of the parent
    // (or the last root), with the template's local transform. The tree
    // shares nothing with other instances. Awake and OnEnable of its
    // components run before this returns, for the objects active in the
    // hierarchy. On a failure (an unknown component type, a bad field)
    // nothing is added and the failure names the template and the node.
    Result<SceneObject*> Instantiate(const SceneTemplate& sceneTemplate, SceneObject* parent = nullptr);

    // The tick's phases, called by the main loop.
    void Update(float deltaTime);
    void LateUpdate(float deltaTime);
    // Runs OnDestroy of the objects destroyed this tick, children first, and
    // frees them.
    void FlushDestroyed();

    // Objects made and not yet freed.
    std::size_t ObjectCount() const { return objectCount_; }
    // Every camera on an object of the scene that is not yet freed, enabled
    // or not, in the order they were added: kept as components come and
    // objects go, so nothing needs to walk the tree to find them.
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    // Appends every component that is a T (as GetComponent finds them) on an
    // object of the scene not yet freed, active or not, enabled or not. The
    // scene keeps its components by class as they come and objects go, so
    // nothing walks the tree: those of one class come in the order they
    // joined the scene, the classes in an order nothing may rely on.
    template <class T>
    void AppendComponentsOfType(std::vector<T*>& found) const {
        for (std::size_t kind = 0; kind < byKind_.size(); ++kind) {
            const ObjectList<Component*>& listed = byKind_[kind];
            if (listed.empty() || !ComponentMatch<T>::Is(*listed.front(), static_cast<uint32_t>(kind))) continue;
            for (Component* component : listed) found.push_back(ComponentMatch<T>::Cast(*component));
        }
    }
    // Names the scene's set of components as it is now: it moves whenever a
    // component joins the scene or a freed object's components leave it, and
    // no two scenes ever share one, so a list gathered with
    // AppendComponentsOfType stands while the scene answers the same.
    uint64_t ComponentSetVersion() const { return componentSetVersion_; }

private:
    friend class Component;
    friend class SceneObject;

    enum class Phase { Update, LateUpdate };

    void Register(SceneObject& object);
    // Keeps the component, and its object, in the lists of what the scene
    // looks up by kind and of what its update phases visit.
    void Enlist(SceneObject& object, Component& component, ComponentKind kind);
    // Where a node sits in its template: its name after its parents'.
    struct NodePath;
    std::unique_ptr<SceneObject> Build(const SceneTemplate& sceneTemplate, const TemplateNode& node,
                                       SceneObject* parent, const NodePath& nodePath);
    void RunPhase(Phase phase, float deltaTime);
    // A component with per-frame hooks, enabled, whose object is now active
    // in the hierarchy joins the list the phases visit, and leaves it when it
    // stops being so; during a phase both wait for its end.
    void JoinFrameList(Component& component);
    void LeaveFrameList(Component& component);
    // Whether the lists the phases visit should hold the component now.
    static bool Listable(const Component& component);
    // A component switched off leaves the lists as when its object stops
    // being active, and switched on joins them as when it becomes so.
    void EnabledChanged(Component& component);
    // A component said it is idle, or busy again: it leaves the lists as
    // when its object stops being active, or is back in them at once (a
    // running phase visits it if its turn has not come yet).
    void FrameIdleChanged(Component& component);
    // Where the component is, or goes, in a list the phases visit.
    static std::vector<Component*>::iterator FramePlace(std::vector<Component*>& list, const Component& component);
    // Whether the update phase's list holds the listed component: until its
    // Start has run, and then only if its class has an Update.
    static bool InUpdateList(const Component& component);
    void InsertFrameComponent(Component& component);
    // Inserts in its place; during a phase the visit goes on where it was.
    void InsertInto(std::vector<Component*>& list, Component& component);
    // Takes the component out of the list if it is there.
    static void EraseFrom(std::vector<Component*>& list, const Component& component);
    void RemoveFrameComponent(Component& component);
    // Called before the component may stop or start being active and
    // enabled: during a phase, keeps whether it was so as the phase began.
    void BeforeActivityChange(Component& component);
    // Drops the components of the objects freed in this round from the
    // lists by class.
    void UnlistFreedComponents();
    void NoteKindsOf(const SceneObject& object);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void AddDestroyed(SceneObject& object) { destroyed_.push_back(&object); }

    const ComponentRegistry& registry_;
    ObjectList<std::unique_ptr<SceneObject>> roots_;
    // The roots not destroyed, by name.
    std::unique_ptr<RootNames> rootNames_;
    std::size_t objectCount_ = 0;
    uint64_t nextOrder_ = 0;
    // The enabled components with per-frame hooks on objects active in the
    // hierarchy, in the order the phases visit them: by their objects' order
    // of registration (made, or added with their template), then in their
    // objects' component order. A component whose class has LateUpdate alone
    // is here only until its Start has run.
    std::vector<Component*> frameComponents_;
    // Those of them whose class has a LateUpdate, in the same order: the late
    // phase visits only these.
    std::vector<Component*> lateComponents_;
    // Those whose objects became active, or stopped being so, during the
    // running phase: they join or leave after it.
    std::vector<Component*> joining_;
    std::vector<Component*> leaving_;
    uint64_t phaseSerial_ = 0;  // of the last phase begun
    bool inPhase_ = false;
    // The list the running phase visits, and the place of the component
    // being visited.
    std::vector<Component*>* visiting_ = nullptr;
    std::size_t cursor_ = 0;
    std::vector<Camera*> cameras_;
    // Every component on an object not yet freed, by its class's kind index;
    // the lists grow into the blocks of the size classes others outgrew.
    std::vector<ObjectList<Component*>> byKind_;
    uint64_t componentSetVersion_;
    // The kinds of the components on the objects being freed.
    std::vector<uint32_t> freedKinds_;
    std::vector<SceneObject*> destroyed_;
    std::vector<SceneObject*> freeing_;
    bool building_ = false;  // no hooks while a template is being built
};

}  // namespace platform::engine
