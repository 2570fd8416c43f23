#pragma once

#include <memory>
#include <string>

#include "core/signals/Signal.h"
#include "userdata/UserData.h"

// The start-up chains' signals, from the sub-systems' set-up to the title
// scene, the sign-in and the hero selection, where the application context
// binds them.
namespace app {

// Opens the first start-up sequence once the sub-systems run.
struct FinishSetupSubSystemsSignal : core::Signal<> {};
// Sets up the data managers.
struct InitDataManagerSignal : core::Signal<> {};

struct OnFinishCheckConfigSignal : core::Signal<> {};

struct LoadTitleSceneSignal : core::Signal<> {};

// The account to validate at login.
struct ValidateUserDataSignal : core::Signal<std::shared_ptr<userdata::UserData>> {};

struct FinishLoadTitleSceneSignal : core::Signal<> {};

struct LoadStartSceneSignal : core::Signal<> {};

struct TapToPlaySignal : core::Signal<> {};

struct FinishCheckConfigSignal : core::Signal<> {};

// The hero the roster has just created and selected.
struct OnCreateCharacterSuccessSignal : core::Signal<userdata::MainCharacterData*> {};

struct ShowCharacterSelectionPopupSignal : core::Signal<> {};

// The hero the roster has just removed from the account.
struct OnDeleteCharacterSuccessSignal : core::Signal<std::shared_ptr<const userdata::MainCharacterData>> {};

// Why the sign-in failed.
struct LoginGameErrorSignal : core::Signal<std::string> {};

// The sign-in's message.
struct LoginGameSuccessSignal : core::Signal<std::string> {};

struct FinishPrepareToLoginSignal : core::Signal<> {};

}  // namespace app
