#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/WorldMapRecords.h"

namespace config {
class BloodyTowerConfig;
class BloodyTowerFloorInfo;
}  // namespace config
namespace ui {
class RewardReceiveView;
}

namespace features {

// What a floor's status shows: the overlay, the label's format ({0} the
// floor) and the stars lit.
struct FloorVisual {
    std::string overlaySpriteName;
    std::string floorNameFormat;
    int32_t star = 0;
};

// One floor button of the tower: its number, overlay and stars by status,
// the coming-soon mark past the playable floors and the current-floor effect
// on the unlocked one. A tap selects the floor, or says why it cannot.
class BloodyTowerFloorView final : public platform::inject::View {
public:
    static constexpr int kCurrentFloorFxIndex = 62;
    static constexpr int kFxDepthOffset = 4;

    platform::engine::ObjectHandle sp_overlay;
    platform::engine::ObjectHandle lb_floor;
    platform::engine::ObjectHandle wgCommingSoon;
    std::vector<platform::engine::ObjectHandle> sp_star;
    platform::engine::ObjectHandle table_name;
    platform::engine::ObjectHandle wgSelect;
    dungeon::ControlLinks links;
    int32_t floor = 0;
    userdata::FloorStatus floorStatus = userdata::FloorStatus::UnAvailable;
    std::function<void(int32_t)> onSelect = [](int32_t) {};

    void Init(int32_t shownFloor, std::function<void(int32_t)> select);
    void Show(userdata::FloorStatus status, bool isSelected);
    void Tap();
    static FloorVisual GetFloorVisual(userdata::FloorStatus status);
    static bool ShowsRewards(userdata::FloorStatus status);
    static bool ShowsStartButton(userdata::FloorStatus status) { return status == userdata::FloorStatus::Unlocked; }

    std::string OverlaySprite() const;
    int32_t StarsShown() const;
    bool IsFxShown() const;

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
    platform::engine::ObjectHandle fx;
};

// One star's reward of a floor, marked once the floor's record earned it.
class BloodyTowerStarRewardRow final : public platform::inject::View {
public:
    platform::engine::ObjectHandle rewardContainer;
    platform::engine::ObjectHandle wgReceived;
    dungeon::ControlLinks links;

    void Show(const config::BloodyTowerFloorInfo& floorInfo, const userdata::BloodyTowerProgressData* progress,
              int32_t star);
    static bool IsClaimed(const userdata::BloodyTowerProgressData* progress, int32_t floor, int32_t star);

private:
    void OnViewAwake() override;

    ui::RewardReceiveView* ReceiveView = nullptr;
};

// The selected floor's panel: its name, the three star rules, the star
// rewards, its stamina cost and the start button, or the level it needs.
class BloodyTowerStartContainer final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/BloodyTower/BloodyTowerStartContainer";
    static constexpr float kClearSeconds = 150.0f;

    platform::engine::ObjectHandle lb_stamina;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle wgReceived;
    std::vector<platform::engine::ObjectHandle> StarRewardRows;
    std::vector<platform::engine::ObjectHandle> lb_rules;
    platform::engine::ObjectHandle btn_start;
    platform::engine::ObjectHandle btn_startLock;
    platform::engine::ObjectHandle lb_startLock;
    dungeon::ControlLinks links;
    int32_t floor = 0;

    void Show(int32_t shownFloor);
    void Hide() { Owner().SetActive(false); }
    bool IsEnoughLevel() const;
    bool IsUnlock() const;
    bool IsClaimedAllReward() const;
    int32_t LevelRequireUnlockBloodyTower() const;
    // The start button and the level lock.
    void ClickStart();
    void ClickStartLock();

private:
    void OnViewAwake() override;
    const config::BloodyTowerFloorInfo* FloorInfo() const;
    userdata::FloorStatus RecordStatus() const;

    WorldMapScreenServices services;
};

}  // namespace features
