#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/inject/InjectionBinder.h"

namespace config {
class ConfigManager;
class HeroConfig;
}  // namespace config
namespace platform::ui {
class AtlasLibrary;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// What the skill screen's panels and cells reach: the context's signals and
// tables, the atlases of the skill icons, and the hero level. Every lookup
// answers null (or level 1) when the context lacks it.
struct SkillScreenServices {
    const platform::inject::InjectionBinder* binder = nullptr;
    const platform::ui::AtlasLibrary* atlases = nullptr;

    template <class T>
    std::shared_ptr<T> Find() const {
        return binder ? binder->TryGet<T>() : nullptr;
    }
    template <class S, class... Args>
    void Send(Args&&... args) const {
        if (const auto signal = Find<S>()) signal->Dispatch(std::forward<Args>(args)...);
    }
    std::shared_ptr<config::ConfigManager> Configs() const;
    std::shared_ptr<const config::HeroConfig> Heroes() const;
    int32_t HeroLevel(const userdata::MainCharacterData& hero) const;
    // The localised text of the key as a tooltip.
    void Tooltip(const std::string& key) const;
};

}  // namespace features
