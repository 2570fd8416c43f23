#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "app/context/StartSignals.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/View.h"
#include "userdata/CheckNewDayManager.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct OnFinishCheckConfigSignal : core::Signal<> {};

struct LoadTitleSceneSignal : core::Signal<> {};

struct ValidateUserDataSignal : core::Signal<> {};

struct FinishLoadTitleSceneSignal : core::Signal<> {};

struct LoadStartSceneSignal : core::Signal<> {};

struct TapToPlaySignal : core::Signal<> {};

struct FinishCheckConfigSignal : core::Signal<> {};

struct FinishDownloadDynamicAssetSignal : core::Signal<> {};

struct ReshowWorldMapSignal : core::Signal<> {};

struct ChangeScenarioDifficultySignal : core::Signal<> {};

struct OnOpenStarChestSuccessSignal : core::Signal<> {};

struct OnChangeLanguageSignal : core::Signal<> {};

struct OnCreateCharacterSuccessSignal : core::Signal<> {};

struct ShowCharacterSelectionPopupSignal : core::Signal<> {};

struct OnDeleteCharacterSuccessSignal : core::Signal<> {};

struct ShowConfigDownloadingProgressSignal : core::Signal<> {};

struct ShowStreamVideoProgressTextSignal : core::Signal<> {};

struct HideStreamVideoProgressTextSignal : core::Signal<> {};

struct HideStreamVideoPopupSignal : core::Signal<> {};

struct LoginGameErrorSignal : core::Signal<> {};

struct LoginGameSuccessSignal : core::Signal<> {};

struct OnSaveToCloudSuccessSignal : core::Signal<> {};

struct HideSettingPopupSIgnal : core::Signal<> {};

struct DownloadDynamicAssetProgressSignal : core::Signal<> {};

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

class GetTimeFromServerCmd final : public app::NotBuiltCommand<GetTimeFromServerCmd, app::FinishSetupSubSystemsSignal> {
public:
    static constexpr std::string_view kClassName = "GetTimeFromServerCmd";
};

class InitDynamicAssetsCmd final : public app::NotBuiltCommand<InitDynamicAssetsCmd, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "InitDynamicAssetsCmd";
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

class FinishDownloadDynamicAssetCmd final : public app::NotBuiltCommand<FinishDownloadDynamicAssetCmd, features::FinishDownloadDynamicAssetSignal> {
public:
    static constexpr std::string_view kClassName = "FinishDownloadDynamicAssetCmd";
};

class TitleSceneProgressbarMediator final : public app::NotBuiltMediator<TitleSceneProgressbarMediator, TitleSceneProgressbarView> {
public:
    static constexpr std::string_view kClassName = "TitleSceneProgressbarMediator";
};

}  // namespace features
