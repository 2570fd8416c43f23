#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "app/context/StartSignals.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

class ListenExceptionCmd final : public app::NotBuiltCommand<ListenExceptionCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "ListenExceptionCmd";
};

}  // namespace features
