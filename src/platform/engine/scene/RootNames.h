#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/memory/ObjectList.h"

namespace platform::engine {

class SceneObject;

// The live root objects of a scene by name, so finding a root by its name
// compares it with the roots of that name only. The scene keeps it as roots
// come, go and are renamed; it does not know their order.
class RootNames {
public:
    // The live roots of one name.
    using Roots = memory::ObjectList<SceneObject*>;

    void Add(SceneObject& root);
    void Remove(SceneObject& root);
    // Every live root with that name, in no order; empty when there is none.
    const Roots& Named(std::string_view name) const;
    // Forgets every name, handing the names' texts back; the table keeps its
    // room, so that the next scene's names can take it.
    void Clear();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // Names stay once seen: a scene has few distinct root names, and its
    // roots come and go under the same ones. Pooled copies are named apart
    // ("FxHit3"), so a battle adds names as its pools grow: their entries,
    // and the table's buckets as it grows, take the memory of their size
    // class that ended ones left, or new blocks that ask the allocator for
    // nothing.
    std::unordered_map<std::string, Roots, NameHash, std::equal_to<>,
                       memory::SizeClassAllocator<std::pair<const std::string, Roots>>>
        byName_;
};

}  // namespace platform::engine
