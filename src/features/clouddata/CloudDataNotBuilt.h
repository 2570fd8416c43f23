#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "app/context/StartSignals.h"
#include "core/signals/Signal.h"
#include "features/shell/ShellNotBuilt.h"

// What the application's context binds for this part of the game before it
// is built: signals (with their payloads where the payloads' classes are
// built), commands that say they are not built, views without behaviour,
// mediators and feature bindings that do nothing. Each goes when its part
// is built.
namespace features {

// How the player signs in.
enum class LoginMethod { Guest = 0, Facebook = 1, Google = 2 };

struct LoginGameSignal : core::Signal<LoginMethod> {};

class InitFirebaseDatabaseCommand final : public app::NotBuiltCommand<InitFirebaseDatabaseCommand, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "InitFirebaseDatabaseCommand";
};

class InitCloudDataControllerCmd final : public app::NotBuiltCommand<InitCloudDataControllerCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "InitCloudDataControllerCmd";
};

class LoginGameCmd final : public app::NotBuiltCommand<LoginGameCmd, features::LoginGameSignal> {
public:
    static constexpr std::string_view kClassName = "LoginGameCmd";
};

}  // namespace features
