#pragma once

#include <memory>

namespace dungeon {
class AchievementLogic;
}
namespace userdata {
struct ItemInfo;
}

namespace app {

// Counts obtained items toward the achievements' metric 16: equipment,
// pets, runes, crafting materials and the three random kinds with a known
// rarity add their quantity (the material amount, the rune count, else 1)
// under the cookies (kind name, a random kind named as its plain kind;
// rarity name). A failure is logged.
class ObtainItemListener {
public:
    explicit ObtainItemListener(std::shared_ptr<dungeon::AchievementLogic> achievementLogic)
        : achievementLogic(std::move(achievementLogic)) {}
    void OnObtain(const userdata::ItemInfo& itemInfo);

private:
    std::shared_ptr<dungeon::AchievementLogic> achievementLogic;
};

}  // namespace app
