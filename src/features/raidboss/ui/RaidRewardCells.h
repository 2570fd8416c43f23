#pragma once

#include <cstdint>
#include <vector>

#include "userdata/records/ItemInfo.h"

namespace dungeon {
class DungeonRewardView;
}
namespace platform::engine {
class ObjectHandle;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features::raid_cells {

// Makes the reward rows' item cells under the table, from the shared item
// template; none (logged) when the template cannot be made.
std::vector<dungeon::DungeonRewardView*> Make(const platform::inject::InjectionBinder& binder,
                                              const platform::engine::ObjectHandle& table, int32_t count, const char* what);

// Cell j shows item j when there is one and hides otherwise; the table is
// laid out again.
void Fill(const std::vector<dungeon::DungeonRewardView*>& cells, const std::vector<userdata::ItemInfo>& items,
          const platform::engine::ObjectHandle& table);

}  // namespace features::raid_cells
