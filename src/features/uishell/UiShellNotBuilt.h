#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "platform/inject/View.h"
#include "userdata/records/ItemInfo.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct ShowContactUsPopupSignal : core::Signal<> {};

struct ShowCommunityPopupSignal : core::Signal<> {};

struct ShowChangeDisplayNamePopupSignal : core::Signal<> {};

struct ShowFacebookDataSelectionPopupSignal : core::Signal<> {};

struct ShowViewVideoAdsPopupSignal : core::Signal<> {};

struct ShowChallengeMapPopupSignal : core::Signal<> {};

struct ShowAskForRatePopupSignal : core::Signal<> {};

struct ShowLinkAccountPopupSignal : core::Signal<> {};

struct ShowAskForSavePopupSignal : core::Signal<> {};

struct ShowMainSceneSubPopupSigal : core::Signal<> {};

class MainScenePopup final : public platform::inject::View {};

class SettingPopup final : public platform::inject::View {};

class ShowSettingPopupCmd final : public app::NotBuiltCommand<ShowSettingPopupCmd, dungeon::ShowSettingPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowSettingPopupCmd";
};

class ShowContactUsPopupCmd final : public app::NotBuiltCommand<ShowContactUsPopupCmd, features::ShowContactUsPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowContactUsPopupCmd";
};

class ShowCommunityPopupCmd final : public app::NotBuiltCommand<ShowCommunityPopupCmd, features::ShowCommunityPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowCommunityPopupCmd";
};

class ShowChangeDisplayNamePopupCmd final : public app::NotBuiltCommand<ShowChangeDisplayNamePopupCmd, features::ShowChangeDisplayNamePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowChangeDisplayNamePopupCmd";
};

class ShowMainScenePopupCmd final : public app::NotBuiltCommand<ShowMainScenePopupCmd, dungeon::ShowMainScenePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowMainScenePopupCmd";
};

class CheckAndLoadMainSceneCmd final : public app::NotBuiltCommand<CheckAndLoadMainSceneCmd, dungeon::CheckAndLoadMainSceneSignal> {
public:
    static constexpr std::string_view kClassName = "CheckAndLoadMainSceneCmd";
};

class ShowFacebookDataSelectionPopupCmd final : public app::NotBuiltCommand<ShowFacebookDataSelectionPopupCmd, features::ShowFacebookDataSelectionPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowFacebookDataSelectionPopupCmd";
};

class ShowViewVideoAdsPopupCmd final : public app::NotBuiltCommand<ShowViewVideoAdsPopupCmd, features::ShowViewVideoAdsPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowViewVideoAdsPopupCmd";
};

class ShowChallengeMapPopupCmd final : public app::NotBuiltCommand<ShowChallengeMapPopupCmd, features::ShowChallengeMapPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowChallengeMapPopupCmd";
};

class ShowAskForRatePopupCmd final : public app::NotBuiltCommand<ShowAskForRatePopupCmd, features::ShowAskForRatePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowAskForRatePopupCmd";
};

class ShowLinkAccountPopupCmd final : public app::NotBuiltCommand<ShowLinkAccountPopupCmd, features::ShowLinkAccountPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowLinkAccountPopupCmd";
};

class ShowAskForSavePopupCmd final : public app::NotBuiltCommand<ShowAskForSavePopupCmd, features::ShowAskForSavePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowAskForSavePopupCmd";
};

class ShowMainSceneSubPopupCmd final : public app::NotBuiltCommand<ShowMainSceneSubPopupCmd, features::ShowMainSceneSubPopupSigal> {
public:
    static constexpr std::string_view kClassName = "ShowMainSceneSubPopupCmd";
};

class MainScenePopupMediator final : public app::NotBuiltMediator<MainScenePopupMediator, MainScenePopup> {
public:
    static constexpr std::string_view kClassName = "MainScenePopupMediator";
};

class SettingPopupMediator final : public app::NotBuiltMediator<SettingPopupMediator, SettingPopup> {
public:
    static constexpr std::string_view kClassName = "SettingPopupMediator";
};

}  // namespace features
