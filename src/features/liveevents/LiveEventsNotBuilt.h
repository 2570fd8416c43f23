#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "services/startup/StartUpSignals.h"
#include "ui/notices/NotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class FirstAnniversaryBindingConfig final : public ui::NotBuiltBindingConfig<FirstAnniversaryBindingConfig> {
public:
    static constexpr std::string_view kClassName = "FirstAnniversaryBindingConfig";
};

}  // namespace features
