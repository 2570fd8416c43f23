#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace userdata {
struct ItemInfo;
}

namespace features {

class ParticleRunAroundFx;

// Which claim a reward part makes, and which side of its row it shows.
enum class DemonGiftType : int32_t { DailyLogin = 0, Reward = 1 };
enum class DemonItemType : int32_t { DemonPass = 0, Normal = 1 };

// One side of one row of the invasion's calendar or reward track: the
// item's icon and name, a cover over it unless it can be claimed (its child
// "Sprite" the tick of a claim), the pass lock on the calendar, and the
// glow of the tracked row. A tap asks for the claim; the commands decide.
class DemonItemPartView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle sp_icon, sp_cover, box, sp_lock, lb_name, sp_background;
    dungeon::ControlLinks links;
    DemonGiftType giftType = DemonGiftType::Reward;
    DemonItemType itemType = DemonItemType::Normal;
    int32_t id = -1;
    int32_t day = -1;
    // Taps are ignored while false.
    bool enableBox = true;

    // The reward track: the name always, never the lock.
    void ShowReward(DemonItemType type, const userdata::ItemInfo& item, int32_t rewardId, bool available, bool claimed);
    // The calendar: the name only for a positive value, the lock on a pass
    // part while the pass is locked, the event background when special.
    void ShowGift(DemonItemType type, const userdata::ItemInfo& item, int32_t giftDay, int32_t value, bool available,
                  bool claimed, bool special, bool passLocked);
    void PlayEffect(bool on);
    bool IsCovered() const;

protected:
    void OnViewAwake() override;

private:
    void ShowItem(const userdata::ItemInfo& item, bool available, bool claimed);
    void OnClick();

    platform::engine::SceneObject* flash = nullptr;
    ParticleRunAroundFx* runAround = nullptr;
    bool firstTime = true;
};

void RegisterDemonItemPartView(platform::engine::ComponentRegistry& registry);

}  // namespace features
