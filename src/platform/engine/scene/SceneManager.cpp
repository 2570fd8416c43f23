/*
 * Loads a scene by reading a JSON list of root templates through the asset store, then replacing
 * the roots that are not survivors with copies built from it. A direct load does both in one call.
 * A background load also reads and parses everything when asked, then only counts ticks in Update
 * until its swap is allowed. Its state is shared: the operation handle owns it and the manager's
 * list holds weak pointers, so dropping the handle abandons the load.
 */
#include "platform/engine/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace platform::engine {

namespace {

// A background load takes one tick per root object to build, at least this many.
constexpr int kMinimumLoadTicks = 3;
// Where a background load waits until its activation is allowed.
constexpr float kHeldProgress = 0.9f;

std::string ScenePath(std::string_view name) { return fmt::format("scenes/{0}", name); }

}  // namespace

struct SceneLoadOperation::State {
    std::string name;
    std::vector<std::shared_ptr<const SceneTemplate>> roots;
    int ticksNeeded = kMinimumLoadTicks;
    int ticksDone = 0;
    bool allowActivation = true;
    bool done = false;
    std::string error;
};

SceneLoadOperation::~SceneLoadOperation() = default;

// A load that failed is done too and answers 1, so only Error tells the two apart. With 4 ticks
// needed and 1 done it answers 0.9 * 1 / 4 = 0.225.
float SceneLoadOperation::Progress() const {
    if (state_->done) return 1.0f;
    // Exactly the held value once every tick is done, whatever the rounding.
    if (state_->ticksDone >= state_->ticksNeeded) return kHeldProgress;
    return kHeldProgress * static_cast<float>(state_->ticksDone) / static_cast<float>(state_->ticksNeeded);
}

bool SceneLoadOperation::IsDone() const { return state_->done; }

// Holding stops only the swap: ticks are still counted, and the first Update after it is allowed
// again may activate.
void SceneLoadOperation::SetAllowSceneActivation(bool allow) { state_->allowActivation = allow; }

const std::string& SceneLoadOperation::Error() const { return state_->error; }

SceneManager::SceneManager(Scene& scene, AssetStore& assets) : scene_(scene), assets_(assets) {
    // Roots already there outlive every load. They are kept by id, which is never handed out
    // twice, so a freed root's entry matches no later object.
    for (int index = 0; index < scene_.RootCount(); ++index) survivors_.push_back(scene_.GetRoot(index)->Id());
}

SceneManager::~SceneManager() = default;

// Parses every root before anything is changed, so a failure here leaves the current scene as it
// was.
Result<SceneManager::SceneRoots> SceneManager::ReadScene(std::string_view name) const {
    const std::string path = ScenePath(name);
    const auto text = assets_.LoadAsset(path, AssetKind::Text);
    if (!text.Ok()) return Failure{text.ErrorMessage()};
    if (!text.Value()) return Failure{fmt::format("Missing scene '{0}'", path)};
    json::Json objects;
    try {
        objects = json::Parse(static_cast<const TextAsset&>(*text.Value()).Text());
    } catch (const std::exception& error) {
        return Failure{fmt::format("Scene '{0}' is malformed: {1}", path, error.what())};
    }
    if (!objects.is_array()) return Failure{fmt::format("Scene '{0}' is not a list of root objects", path)};
    SceneRoots roots;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // The label, such as "scenes/Town[2]" for the third root, tells which entry a failure is
        // about.
        auto root = SceneTemplate::Parse(fmt::format("{0}[{1}]", path, index), json::Dump(objects[index]));
        if (!root.Ok()) return Failure{root.ErrorMessage()};
        roots.push_back(std::move(root).Value());
    }
    return roots;
}

Result<void> SceneManager::Replace(const std::string& name, const SceneRoots& roots) {
    // Gathered first, so nothing that destroying a root sets off can shift the roots while they
    // are walked by index.
    std::vector<SceneObject*> leaving;
    for (int index = 0; index < scene_.RootCount(); ++index) {
        SceneObject* root = scene_.GetRoot(index);
        // Destroyed roots stay in the scene's list until FlushDestroyed.
        if (root->IsDestroyed()) continue;
        if (std::find(survivors_.begin(), survivors_.end(), root->Id()) == survivors_.end()) leaving.push_back(root);
    }
    for (SceneObject* root : leaving) SceneObject::Destroy(*root);
    activeScene_ = name;
    std::string failure;
    for (const auto& root : roots) {
        auto made = scene_.Instantiate(*root);
        // Keeps the first failure and still builds the remaining roots; the old ones are already
        // destroyed by now.
        if (!made.Ok() && failure.empty()) failure = made.ErrorMessage();
    }
    // Goes through a copy, so a listener may add or remove listeners.
    for (const SceneLoaded& listener : std::vector<SceneLoaded>(sceneLoaded_)) listener(activeScene_);
    if (!failure.empty()) return Failure{failure};
    return {};
}

Result<void> SceneManager::LoadScene(std::string_view name) {
    auto roots = ReadScene(name);
    if (!roots.Ok()) return Failure{roots.ErrorMessage()};
    return Replace(std::string(name), roots.Value());
}

std::unique_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto state = std::make_shared<SceneLoadOperation::State>();
    state->name = std::string(name);
    auto roots = ReadScene(name);
    if (roots.Ok()) {
        state->roots = std::move(roots).Value();
        // 5 roots take 5 ticks, 1 root takes 3.
        state->ticksNeeded = std::max(kMinimumLoadTicks, static_cast<int>(state->roots.size()));
        loads_.push_back(state);
    } else {
        // Never queued, so Update does not touch it.
        state->done = true;
        state->error = roots.ErrorMessage();
    }
    return std::unique_ptr<SceneLoadOperation>(new SceneLoadOperation(std::move(state)));
}

void SceneManager::Update() {
    // Loads dropped by their owners are abandoned.
    std::erase_if(loads_, [](const auto& load) { return load.expired(); });
    // A scene activated below may start another load: only the ones started
    // before this tick advance.
    const auto pending = loads_;
    for (const auto& weak : pending) {
        // Holds the state through Replace, even if a hook drops the handle meanwhile.
        const auto state = weak.lock();
        if (!state || state->done) continue;
        if (state->ticksDone < state->ticksNeeded) {
            // The swap waits for a later Update than the last count: with 3 ticks needed, the
            // fourth at the earliest.
            ++state->ticksDone;
        } else if (state->allowActivation) {
            state->done = true;
            std::erase_if(loads_, [&state](const auto& load) { return load.lock() == state; });
            auto replaced = Replace(state->name, state->roots);
            if (!replaced.Ok()) state->error = replaced.ErrorMessage();
        }
    }
}

// Replace compares ids with roots only, so a child's id would protect nothing.
void SceneManager::DontDestroyOnLoad(SceneObject& root) {
    if (std::find(survivors_.begin(), survivors_.end(), root.Id()) == survivors_.end()) survivors_.push_back(root.Id());
}

}  // namespace platform::engine
