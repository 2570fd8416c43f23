#include "platform/engine/scene/RootNames.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

void RootNames::Add(SceneObject& root) {
    auto found = byName_.find(std::string_view(root.Name()));
    if (found == byName_.end()) found = byName_.emplace(root.Name(), std::vector<SceneObject*>{}).first;
    found->second.push_back(&root);
}

void RootNames::Remove(SceneObject& root) {
    const auto found = byName_.find(std::string_view(root.Name()));
    if (found == byName_.end()) return;
    std::erase(found->second, &root);
}

const std::vector<SceneObject*>& RootNames::Named(std::string_view name) const {
    static const std::vector<SceneObject*> none;
    const auto found = byName_.find(name);
    return found == byName_.end() ? none : found->second;
}

}  // namespace platform::engine
