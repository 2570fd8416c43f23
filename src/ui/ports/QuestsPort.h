#pragma once

namespace userdata {
class MainCharacterData;
}

namespace ui {

// What the hub's badges read of the achievements and daily quests.
class QuestsPort {
public:
    virtual ~QuestsPort() = default;
    // Some achievement can be claimed.
    virtual bool IsAchievementClaimable(userdata::MainCharacterData& hero) = 0;
};

}  // namespace ui
