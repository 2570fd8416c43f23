/*
 * Indexes root objects by name, keeping the roots that share a name in the order they were added.
 */
#include "platform/engine/scene/RootNames.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/SpareNames.h"
#include "platform/memory/ThreadSpares.h"

namespace platform::engine {

void RootNames::Add(SceneObject& root) {
    auto found = byName_.find(std::string_view(root.Name()));
    if (found == byName_.end()) {
        found = byName_.emplace(memory::TakeNameText(root.Name()), Roots{}).first;
    }
    found->second.push_back(&root);
}

// Looks under the root's current name, so a root must be removed before it is renamed. The name's
// entry stays, even with no roots left.
void RootNames::Remove(SceneObject& root) {
    const auto found = byName_.find(std::string_view(root.Name()));
    if (found == byName_.end()) return;
    std::erase(found->second, &root);
}

const RootNames::Roots& RootNames::Named(std::string_view name) const {
    static const Roots none;
    const auto found = byName_.find(name);
    return found == byName_.end() ? none : found->second;
}

void RootNames::Clear() {
    while (!byName_.empty()) {
        // A key is const while in the map; extracting its entry lets the text be given back.
        auto entry = byName_.extract(byName_.begin());
        memory::GiveBackText(entry.key());
    }
}

}  // namespace platform::engine
