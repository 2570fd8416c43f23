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

struct OnChangeLanguageSignal : core::Signal<> {};

struct OnCreateCharacterSuccessSignal : core::Signal<> {};

struct ShowCharacterSelectionPopupSignal : core::Signal<> {};

struct OnDeleteCharacterSuccessSignal : core::Signal<> {};

// The configuration version, the table being downloaded and the percent done.
struct ShowConfigDownloadingProgressSignal : core::Signal<std::string, std::string, float> {};

struct ShowStreamVideoProgressTextSignal : core::Signal<> {};

struct HideStreamVideoProgressTextSignal : core::Signal<> {};

struct HideStreamVideoPopupSignal : core::Signal<> {};

// Why the sign-in failed.
struct LoginGameErrorSignal : core::Signal<std::string> {};

// The sign-in's message.
struct LoginGameSuccessSignal : core::Signal<std::string> {};

struct OnSaveToCloudSuccessSignal : core::Signal<> {};

struct FinishPrepareToLoginSignal : core::Signal<> {};

class TitleSceneProgressbarView final : public platform::inject::View {};

class InitDataManagerCmd final : public app::NotBuiltCommand<InitDataManagerCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "InitDataManagerCmd";
};

class ValidateConfigCmd final : public app::NotBuiltCommand<ValidateConfigCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "ValidateConfigCmd";
};

class CheckInitOrLoadUserDataCmd final : public app::NotBuiltCommand<CheckInitOrLoadUserDataCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "CheckInitOrLoadUserDataCmd";
};

class FinishSetupSubSystemsCmd final : public app::NotBuiltCommand<FinishSetupSubSystemsCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "FinishSetupSubSystemsCmd";
};

class FinishInitGameSystemCmd final : public app::NotBuiltCommand<FinishInitGameSystemCmd, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "FinishInitGameSystemCmd";
};

class LoadTitleSceneCmd final : public app::NotBuiltCommand<LoadTitleSceneCmd, features::LoadTitleSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTitleSceneCmd";
};

class FinishValidateUserDataCmd final : public app::NotBuiltCommand<FinishValidateUserDataCmd, features::ValidateUserDataSignal> {
public:
    static constexpr std::string_view kClassName = "FinishValidateUserDataCmd";
};

class InitSettingCmd final : public app::NotBuiltCommand<InitSettingCmd, features::FinishLoadTitleSceneSignal> {
public:
    static constexpr std::string_view kClassName = "InitSettingCmd";
};

class LoadStartSceneCmd final : public app::NotBuiltCommand<LoadStartSceneCmd, features::LoadStartSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadStartSceneCmd";
};

class TapToPlayCmd final : public app::NotBuiltCommand<TapToPlayCmd, features::TapToPlaySignal> {
public:
    static constexpr std::string_view kClassName = "TapToPlayCmd";
};

class FinishCheckConfigCmd final : public app::NotBuiltCommand<FinishCheckConfigCmd, features::FinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "FinishCheckConfigCmd";
};

class TitleSceneProgressbarMediator final : public app::NotBuiltMediator<TitleSceneProgressbarMediator, TitleSceneProgressbarView> {
public:
    static constexpr std::string_view kClassName = "TitleSceneProgressbarMediator";
};

}  // namespace features
