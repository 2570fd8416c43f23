#pragma once

#include <memory>

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class AnalyticsPort;
class FeatureUnlocksPort;
}  // namespace ui

namespace features {

// What the live events' rules read: the feature unlocks, the remote values
// and the play state's tables; any may be missing.
struct EventSources {
    std::shared_ptr<ui::FeatureUnlocksPort> unlocks;
    std::shared_ptr<ui::AnalyticsPort> remote;
    std::shared_ptr<config::ConfigManager> configs;

    // The binder's ports and its play state's tables.
    static EventSources Of(const platform::inject::InjectionBinder& binder);
};

}  // namespace features
