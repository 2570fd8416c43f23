#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct ItemInfo;
}

namespace features {

// One item of a reward list's row (the arena's and the raid's): its icon in
// a box of 66, "x" and the quantity from 2 up, and its amount in bold, or
// for a random card the card's name and for a material the material's.
class RewardListItemView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/RewardListItemView";
    static constexpr float kIconBox = 66.0f;

    platform::engine::ObjectHandle lb_quantity, sp_icon, lb_name;
    dungeon::ControlLinks links;
    // The tables the random cards' names come from; without them a card is
    // named by its kind.
    std::shared_ptr<config::ConfigManager> configManager;
    platform::engine::Color nameColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Show(const userdata::ItemInfo& item);
    void Hide();

    // Makes `count` item views under the row's table from the template;
    // none (logged) when the template cannot be made.
    static std::vector<RewardListItemView*> MakeUnder(const platform::inject::InjectionBinder& binder,
                                                      const platform::engine::ObjectHandle& table, int32_t count, const char* what);
    // View j shows item j when there is one and hides otherwise; the table
    // is laid out again.
    static void Fill(const std::vector<RewardListItemView*>& views, const std::vector<userdata::ItemInfo>& items,
                     const platform::engine::ObjectHandle& table);

private:
    // Resolves the parts and keeps the name's colour of the template.
    void Awake() override;
};

void RegisterRewardListItemComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
