#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/context/NotBuilt.h"
#include "app/context/StartSignals.h"
#include "config/enums/ScenarioDifficulty.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/View.h"
#include "userdata/CheckNewDayManager.h"
#include "userdata/UserData.h"

// What the application's context binds for this part of the game before it
// is built: signals (with their payloads where the payloads' classes are
// built), commands that say they are not built, views without behaviour,
// mediators and feature bindings that do nothing. Each goes when its part
// is built.
namespace features {

struct OnFinishCheckConfigSignal : core::Signal<> {};

struct LoadTitleSceneSignal : core::Signal<> {};

// The account to validate at login.
struct ValidateUserDataSignal : core::Signal<std::shared_ptr<userdata::UserData>> {};

struct FinishLoadTitleSceneSignal : core::Signal<> {};

struct LoadStartSceneSignal : core::Signal<> {};

struct TapToPlaySignal : core::Signal<> {};

struct FinishCheckConfigSignal : core::Signal<> {};

struct ReshowWorldMapSignal : core::Signal<> {};

struct ChangeScenarioDifficultySignal : core::Signal<config::ScenarioDifficulty> {};

struct OnOpenStarChestSuccessSignal : core::Signal<> {};

struct OnCreateCharacterSuccessSignal : core::Signal<> {};

struct ShowCharacterSelectionPopupSignal : core::Signal<> {};

struct OnDeleteCharacterSuccessSignal : core::Signal<> {};

// Why the sign-in failed.
struct LoginGameErrorSignal : core::Signal<std::string> {};

// The sign-in's message.
struct LoginGameSuccessSignal : core::Signal<std::string> {};

struct OnSaveToCloudSuccessSignal : core::Signal<> {};

struct FinishPrepareToLoginSignal : core::Signal<> {};

}  // namespace features
