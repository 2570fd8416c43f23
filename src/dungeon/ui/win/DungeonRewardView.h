#pragma once

#include <vector>

#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/Component.h"

namespace userdata {
class MainCharacterData;
struct ItemInfo;
}

namespace dungeon {

// One reward cell of a battle's result. A new equipment piece stronger in
// its main stat than what the hero wears in its slot shows the gain on a
// badge; counted kinds (materials, runes, random pieces and pets) show their
// quantity from 2 up.
class DungeonRewardView final : public platform::engine::Component, public RewardCellParts {
public:
    platform::engine::ObjectHandle wg_statDiff;
    // The hero whose worn equipment a piece is compared with; none: no badge.
    userdata::MainCharacterData* hero = nullptr;

    static const std::vector<WidgetBinding<DungeonRewardView>>& WidgetBindings();

    void Show(const userdata::ItemInfo& itemInfo);
    void Hide();
    void EnableStatDiff(bool enable);

private:
    void CheckAndShowStatDiff(const userdata::ItemInfo& itemInfo);
};

// The shared reward cell of the reward popups.
class RewardItemView final : public platform::engine::Component, public RewardCellParts {
public:
    static const std::vector<WidgetBinding<RewardItemView>>& WidgetBindings();

    void Show(const userdata::ItemInfo& itemInfo);
    void Hide();
};

}  // namespace dungeon
