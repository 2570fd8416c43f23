#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "features/shell/ShellNotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct CheckRemoteConfigVersionSignal : core::Signal<> {};

class CheckRemoteConfigVersionCommand final : public app::NotBuiltCommand<CheckRemoteConfigVersionCommand, features::CheckRemoteConfigVersionSignal> {
public:
    static constexpr std::string_view kClassName = "CheckRemoteConfigVersionCommand";
};

class LoadCachedFirebaseGameConfigCmd final : public app::NotBuiltCommand<LoadCachedFirebaseGameConfigCmd, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "LoadCachedFirebaseGameConfigCmd";
};

class LoadFirebaseGameConfigCmd final : public app::NotBuiltCommand<LoadFirebaseGameConfigCmd, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "LoadFirebaseGameConfigCmd";
};

}  // namespace features
