#pragma once

#include <array>
#include <memory>
#include <utility>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/rewards/RewardSignals.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace platform::ui {
class AtlasLibrary;
}

namespace ui {

// The small views that show one reward inside other screens' lists.

// A row: the item's icon, sized by its kind, and its amount (or a random
// card's name); some kinds show no background or rarity frame.
class RewardReceiveView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/RewardReceiveView";
    static constexpr float kIconHeight = 120.0f;
    static constexpr float kSkillPointIconHeight = 50.0f;
    static constexpr float kTicketIconHeight = 100.0f;
    static constexpr float kMaterialIconHeight = 90.0f;

    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_leftTop;
    platform::engine::ObjectHandle lb_rightTop;
    platform::engine::ObjectHandle lb_tier;
    platform::engine::ObjectHandle sp_rarity;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle wg_tier;
    platform::engine::ObjectHandle bg2;
    platform::engine::ObjectHandle wgTick;
    dungeon::ControlLinks links;

    // The tables the random cards' names come from; a row without them
    // names a random card by its kind.
    void SetConfigManager(std::shared_ptr<config::ConfigManager> configs) { configManager = std::move(configs); }
    void Show(const userdata::ItemInfo& itemInfo);
    void Hide();
    // Shows the second background; from then on the row keeps its own
    // background and rarity frame off.
    void EnableBg2();
    void EnableBgAndQuality(bool enable);
    void EnableWgTick(bool enable);
    // The icon's height the last item got.
    float IconHeight() const;

protected:
    void Awake() override;

private:
    platform::engine::ObjectHandle sp_bg;
    bool disableBgAndQuality = false;
    std::shared_ptr<config::ConfigManager> configManager;
};

// A cell: souls by name and amount, equipment like an inventory cell.
class RewardItemView final : public platform::engine::Component {
public:
    static constexpr float kSoulIconHeight = 70.0f;

    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_leftTop;
    platform::engine::ObjectHandle lb_rightTop;
    platform::engine::ObjectHandle lb_tier;
    platform::engine::ObjectHandle lb_quantity;
    platform::engine::ObjectHandle sp_rarity;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle wg_tier;
    platform::engine::ObjectHandle icon_lock;
    dungeon::ControlLinks links;

    // The tables an equipment piece's name and icon come from; a cell
    // without them leaves those parts as they are.
    void SetConfigManager(std::shared_ptr<config::ConfigManager> configs) { configManager = std::move(configs); }
    void Show(const userdata::ItemInfo& itemInfo);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }

private:
    std::shared_ptr<config::ConfigManager> configManager;
};

// The plain reward view: icon, rarity, name, amount, tier and skill icons.
class SimpleRewardView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/SimpleRewardView";

    dungeon::RewardCellParts parts;
    dungeon::ControlLinks links;

    void Show(RewardItem itemInfo);
    void Hide();
    const RewardItem& ItemInfo() const { return shown; }

protected:
    void Awake() override { links.Resolve(Owner()); }

private:
    RewardItem shown;
};

// Lets templates name the reward popup, the notice popup and the views; the
// reward popup finds in `atlases` the announced icons its own atlas lacks.
void RegisterRewardComponents(platform::engine::ComponentRegistry& registry, const platform::ui::AtlasLibrary* atlases);

}  // namespace ui
