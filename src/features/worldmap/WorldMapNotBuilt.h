#pragma once

#include <cstdint>
#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "platform/inject/View.h"

// What the application's context binds for this part of the game before it
// is built: signals (with their payloads where the payloads' classes are
// built), commands that say they are not built, views without behaviour,
// mediators and feature bindings that do nothing. Each goes when its part
// is built.
namespace features {

class DailyChallengeBindingConfig final : public app::NotBuiltBindingConfig<DailyChallengeBindingConfig> {
public:
    static constexpr std::string_view kClassName = "DailyChallengeBindingConfig";
};

}  // namespace features
