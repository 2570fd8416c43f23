#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform::engine {
class SceneTemplate;
}

namespace dungeon {

// The monster templates the skill preload loaded, each with the number of
// copies the monster pool makes before the battle, in the order first
// entered: the pool numbers its templates in this order.
class LoadedMonsterPrefabs {
public:
    using Template = std::shared_ptr<const platform::engine::SceneTemplate>;
    using Entry = std::pair<Template, int32_t>;

    // A template entered again keeps its place and takes the new count.
    void Enter(const Template& prefab, int32_t count) {
        for (Entry& entry : entries) {
            if (entry.first == prefab) {
                entry.second = count;
                return;
            }
        }
        entries.emplace_back(prefab, count);
    }

    const std::vector<Entry>& Entries() const { return entries; }
    bool Empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace dungeon
