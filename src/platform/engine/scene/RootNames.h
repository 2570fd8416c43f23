#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::engine {

class SceneObject;

// The live root objects of a scene by name, so finding a root by its name
// compares it with the roots of that name only. The scene keeps it as roots
// come, go and are renamed; it does not know their order.
class RootNames {
public:
    void Add(SceneObject& root);
    void Remove(SceneObject& root);
    // Every live root with that name, in no order; empty when there is none.
    const std::vector<SceneObject*>& Named(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // Names stay once seen: a scene has few distinct root names, and its
    // roots come and go under the same ones.
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> byName_;
};

}  // namespace platform::engine
