#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace config {
class ConfigManager;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::ui {
class Sprite;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// What the shop's cards read and open their popups through: the bound
// signals (a popup nobody opens yet is coming soon), the tables, the current
// hero and its level.
struct ShopCardServices {
    const platform::inject::InjectionBinder* signals = nullptr;
    std::shared_ptr<config::ConfigManager> configs;
    std::function<userdata::MainCharacterData*()> currentHero;
    std::function<int32_t(const userdata::MainCharacterData&)> heroLevel;
};

// What a shop card shows and does: its title, its icon and what a tap on it
// opens.
class AbsCardViewParameter {
public:
    virtual ~AbsCardViewParameter() = default;

    virtual std::string Title() const = 0;
    virtual std::string Icon() const = 0;
    // A tap on the card; o is the tapped object (may be null).
    virtual void OnClick(platform::engine::SceneObject* o) = 0;
    // Adjusts the icon after the card has set it.
    virtual void OnCustomizeIcon(platform::ui::Sprite&) {}
};

}  // namespace features
