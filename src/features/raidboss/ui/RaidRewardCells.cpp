/*
 * Builds a row of item cells under a table and fills it from an item list. Make creates the cells
 * once, and Fill can then reuse them for lists of differing length. The cells are plain pointers
 * to components in the scene, so they are valid only while those objects live.
 */
#include "features/raidboss/ui/RaidRewardCells.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/DungeonWinRewardContainer.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/worldmap/InstantiateView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/Parts.h"

namespace features::raid_cells {

std::vector<dungeon::DungeonRewardView*> Make(const platform::inject::InjectionBinder& binder,
                                              const platform::engine::ObjectHandle& table, int32_t count, const char* what) {
    std::vector<dungeon::DungeonRewardView*> cells;
    platform::engine::SceneObject* holder = table.Get();
    if (holder == nullptr) return cells;
    // A failure ends the loop but keeps the cells already mapped: if the third of five fails, two
    // are returned. Callers should go by the result's size, not by the count they asked for.
    try {
        for (int32_t i = 0; i < count; ++i) {
            platform::engine::SceneObject& item = InstantiateUnder(binder, dungeon::DungeonWinRewardContainer::kItemTemplatePath, *holder);
            item.SetName(fmt::format("Item{0}", i));
            cells.push_back(&dungeon::InventoryTools::MapClassValue<dungeon::DungeonRewardView>(item));
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0} lacks its items: {1}", what, failure.what()));
    }
    return cells;
}

void Fill(const std::vector<dungeon::DungeonRewardView*>& cells, const std::vector<userdata::ItemInfo>& items,
          const platform::engine::ObjectHandle& table) {
    for (std::size_t j = 0; j < cells.size(); ++j) {
        // Items beyond the last cell are not shown.
        if (j < items.size())
            cells[j]->Show(items[j]);
        else
            cells[j]->Hide();
    }
    platform::ui::parts::Relayout(table);
}

}  // namespace features::raid_cells
