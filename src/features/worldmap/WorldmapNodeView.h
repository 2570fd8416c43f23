#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/DungeonEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/DungeonRunRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace config {
class Dungeon;
}

namespace features {

// The badge of a node with a bonus reward.
class NodeBonusRewardView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/NodeBonusRewardView";
    platform::engine::ObjectHandle lb_title;
    dungeon::ControlLinks links;

    // Shown for every type but None, with the type's text.
    void Show(config::NodeBonusRewardType type);
    static std::string TextKey(config::NodeBonusRewardType type);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The souls the hero left in a dungeon's tombstones.
class NodeLostSoulView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/NodeLostSoulView";
    platform::engine::ObjectHandle lb_soul;
    dungeon::ControlLinks links;

    // The sum of the souls of the hero's death locations in the dungeon;
    // hidden when it has none there.
    void Show(const userdata::HellModeData& hellMode, int32_t dungeonId);
    void Show(int32_t souls);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The tombstones of a dungeon.
class NodeDeathLocationView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/WorldMap/NodeDeathLocationView";
    platform::engine::ObjectHandle icon;
    platform::engine::ObjectHandle lb_order;
    dungeon::ControlLinks links;

    // As many tombs as the hero's death locations in the dungeon, one for a
    // dungeon without any (the example node).
    void Show(const userdata::HellModeData* hellMode, int32_t dungeonId);
    void ShowTomb(int32_t count);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// One node of the world map: its place in the map, background by difficulty
// and boss, stars, lock or boss icon, bonus badge, the effect of unfinished
// nodes of the highest difficulty, and the tombstones and lost souls of the
// death-penalty difficulties. A touch on an open node opens its info popup,
// which returns to the map when closed.
class WorldmapNodeView final : public platform::inject::View {
public:
    static constexpr int32_t kBossNodeOrder = 10;
    static constexpr int kNameFontSize = 30;
    static constexpr float kBossIconHeight = 67.0f;
    static constexpr float kDeathLocationIconHeight = 60.0f;
    static constexpr int kInsaneFxIndex = 60;
    static constexpr int kFxDepthOffset = 3;
    // How high above the node's middle its badges hang: clear of its
    // 88-unit face.
    static constexpr float kBadgeHeight = 56.0f;
    static constexpr const char* kHellNameColor = "BD1506FF";
    static constexpr const char* kNameColor = "FFFFFFFF";

    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle sp_icon;
    std::vector<platform::engine::ObjectHandle> stars;
    platform::engine::ObjectHandle objectClick;
    dungeon::ControlLinks links;

    void Show(const config::Dungeon& dungeon);
    void ClickObject();
    // LOCKED beyond the configured highest playable node, else the record's.
    userdata::NodeStatus GetNodeStatus() const;
    const userdata::NodeProgress* GetNodeProgress() const;
    std::string GetIcon() const;
    bool IsDungeonBoss() const;
    bool IsDeathLocation() const;
    void ForceDeathLocation(bool value) { isForceDeathLocation = value; }
    void ForceLostSouls(int32_t souls);
    // The touch area takes no taps (a picture of a node).
    void DisableClick();

    const config::Dungeon* DungeonInfo() const { return dungeonInfo; }
    // The parts a test reads: the name's text and the sprites shown.
    std::string NameText() const;
    std::string Background() const;
    std::vector<std::string> StarSprites() const;
    std::string IconSprite() const;
    bool IsFxShown() const;
    NodeBonusRewardView* BonusBadge() const { return nodeBonusRewardView; }
    NodeLostSoulView* LostSoulBadge() const { return nodeLostSoulView; }
    NodeDeathLocationView* DeathLocationBadge() const { return nodeDeathLocationView; }

private:
    void OnViewAwake() override;
    void UpdateName();
    void UpdateBg();
    void UpdateStar();
    void UpdateNodeBonusReward();
    void UpdateFxInsane();
    void UpdateLostSoul();
    void UpdateDeathLocationView();
    const userdata::HellModeData* HellMode() const;

    WorldMapScreenServices services;
    const config::Dungeon* dungeonInfo = nullptr;
    platform::engine::ObjectHandle fx;
    NodeBonusRewardView* nodeBonusRewardView = nullptr;
    NodeLostSoulView* nodeLostSoulView = nullptr;
    NodeDeathLocationView* nodeDeathLocationView = nullptr;
    bool isForceDeathLocation = false;
};

}  // namespace features
