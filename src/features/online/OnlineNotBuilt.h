#pragma once

#include <string>
#include <string_view>

#include "core/signals/Signal.h"
#include "services/online/OnlineSignals.h"
#include "services/startup/StartUpSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals (with their payloads where the payloads' classes are
// built), commands that say they are not built, views without behaviour,
// mediators and feature bindings that do nothing. Each goes when its part
// is built.
namespace features {

struct CrossPromotionMetricSignal : core::Signal<> {};

class InitCrossPromotionCmd final : public ui::NotBuiltCommand<InitCrossPromotionCmd, app::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "InitCrossPromotionCmd";
};

class CrossPromotionMetricCmd final : public ui::NotBuiltCommand<CrossPromotionMetricCmd, features::CrossPromotionMetricSignal> {
public:
    static constexpr std::string_view kClassName = "CrossPromotionMetricCmd";
};

class FacebookBindingConfig final : public ui::NotBuiltBindingConfig<FacebookBindingConfig> {
public:
    static constexpr std::string_view kClassName = "FacebookBindingConfig";
};

}  // namespace features
