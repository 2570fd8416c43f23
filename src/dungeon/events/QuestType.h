#pragma once

#include <cstdint>

namespace dungeon {

// The kind of a live-event quest whose progress a battle advances; the live
// events feature lists its values.
enum class QuestType : int32_t;

}  // namespace dungeon
