#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "platform/inject/Command.h"
#include "platform/inject/View.h"
#include "userdata/records/ItemInfo.h"

// What the application's context binds for this part of the game before it
// is built: signals without their payloads yet, commands that say they are
// not built, views without behaviour, mediators and feature bindings that do
// nothing. Each goes when its part is built.
namespace features {

struct ShowErrorPopupSignal : core::Signal<> {};

struct ShowConfirmWithTitlePopupSignal : core::Signal<> {};

struct ShowBlockInputPopupSignal : core::Signal<> {};

struct ShowRewardReceivePopupSignal : core::Signal<> {};

struct ShowContactUsPopupSignal : core::Signal<> {};

struct ShowCommunityPopupSignal : core::Signal<> {};

struct ShowChangeDisplayNamePopupSignal : core::Signal<> {};

// The plain rewards of a request and the action its popup runs when closed.
struct ShowMultiRewardReceivePopupSignal
    : core::Signal<std::vector<std::shared_ptr<userdata::ItemInfo>>, std::function<void()>> {};

struct ShowWaitingResponsePopupSignal : core::Signal<> {};

struct HideBlockInputPopupSignal : core::Signal<> {};

struct ShowFacebookDataSelectionPopupSignal : core::Signal<> {};

struct HideBlackMaskPopupSignal : core::Signal<> {};

struct ShowViewVideoAdsPopupSignal : core::Signal<> {};

struct ShowConfirmWithSoulPopupSignal : core::Signal<> {};

struct ShowChallengeMapPopupSignal : core::Signal<> {};

struct ShowNotifyUnlockNewFeatureSignal : core::Signal<> {};

struct ShowAskForRatePopupSignal : core::Signal<> {};

struct ShowAutoSaveNotifyPopupSignal : core::Signal<> {};

struct ShowLinkAccountPopupSignal : core::Signal<> {};

struct ShowAskForSavePopupSignal : core::Signal<> {};

struct ShowBackgroundPopupSignal : core::Signal<> {};

struct ShowMainSceneSubPopupSigal : core::Signal<> {};

struct ShowBannerPopupSignal : core::Signal<> {};

class BlackMaskPopup final : public platform::inject::View {};

class BlockInputPopup final : public platform::inject::View {};

class UserDataView final : public platform::inject::View {};

class MainScenePopup final : public platform::inject::View {};

class UserResourcesView final : public platform::inject::View {};

class SettingPopup final : public platform::inject::View {};

class BackgroundPopup final : public platform::inject::View {};

class ShowErrorPopupCmd final : public app::NotBuiltCommand<ShowErrorPopupCmd, features::ShowErrorPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowErrorPopupCmd";
};

class ShowBlackMaskPopupCmd final : public app::NotBuiltCommand<ShowBlackMaskPopupCmd, dungeon::ShowBlackMaskPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowBlackMaskPopupCmd";
};

class ShowConfirmPopupCmd final : public app::NotBuiltCommand<ShowConfirmPopupCmd, dungeon::ShowConfirmPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowConfirmPopupCmd";
};

class ShowConfirmWithTitlePopupCmd final : public app::NotBuiltCommand<ShowConfirmWithTitlePopupCmd, features::ShowConfirmWithTitlePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowConfirmWithTitlePopupCmd";
};

class ShowTooltipPopupCmd final : public app::NotBuiltCommand<ShowTooltipPopupCmd, dungeon::ShowTooltipPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowTooltipPopupCmd";
};

class ShowBlockInputPopupCmd final : public app::NotBuiltCommand<ShowBlockInputPopupCmd, features::ShowBlockInputPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowBlockInputPopupCmd";
};

class ShowRewardReceivePopupCmd final : public app::NotBuiltCommand<ShowRewardReceivePopupCmd, features::ShowRewardReceivePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRewardReceivePopupCmd";
};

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

// Until the reward popup is built it counts as closed at once, so the
// rewards that wait for it finish.
class ShowMultiRewardReceivePopupCmd final
    : public platform::inject::Command<std::vector<std::shared_ptr<userdata::ItemInfo>>, std::function<void()>> {
public:
    static constexpr bool kNotBuilt = true;
    static constexpr std::string_view kClassName = "ShowMultiRewardReceivePopupCmd";
    void Execute(std::vector<std::shared_ptr<userdata::ItemInfo>>, std::function<void()> onClose) override {
        app::LogNotBuiltOnce(kClassName);
        if (onClose) onClose();
    }
};

class ShowWaitingResponsePopupCmd final : public app::NotBuiltCommand<ShowWaitingResponsePopupCmd, features::ShowWaitingResponsePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowWaitingResponsePopupCmd";
};

class HideBlockInputPopupCmd final : public app::NotBuiltCommand<HideBlockInputPopupCmd, features::HideBlockInputPopupSignal> {
public:
    static constexpr std::string_view kClassName = "HideBlockInputPopupCmd";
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

class HideBlackMaskPopupCmd final : public app::NotBuiltCommand<HideBlackMaskPopupCmd, features::HideBlackMaskPopupSignal> {
public:
    static constexpr std::string_view kClassName = "HideBlackMaskPopupCmd";
};

class ShowViewVideoAdsPopupCmd final : public app::NotBuiltCommand<ShowViewVideoAdsPopupCmd, features::ShowViewVideoAdsPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowViewVideoAdsPopupCmd";
};

class ShowConfirmWithSoulPopupCmd final : public app::NotBuiltCommand<ShowConfirmWithSoulPopupCmd, features::ShowConfirmWithSoulPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowConfirmWithSoulPopupCmd";
};

class ShowChallengeMapPopupCmd final : public app::NotBuiltCommand<ShowChallengeMapPopupCmd, features::ShowChallengeMapPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowChallengeMapPopupCmd";
};

class ShowNotifyUnlockNewFeatureCmd final : public app::NotBuiltCommand<ShowNotifyUnlockNewFeatureCmd, features::ShowNotifyUnlockNewFeatureSignal> {
public:
    static constexpr std::string_view kClassName = "ShowNotifyUnlockNewFeatureCmd";
};

class ShowAskForRatePopupCmd final : public app::NotBuiltCommand<ShowAskForRatePopupCmd, features::ShowAskForRatePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowAskForRatePopupCmd";
};

class ShowAutoSaveNotifyPopupCmd final : public app::NotBuiltCommand<ShowAutoSaveNotifyPopupCmd, features::ShowAutoSaveNotifyPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowAutoSaveNotifyPopupCmd";
};

class ShowLinkAccountPopupCmd final : public app::NotBuiltCommand<ShowLinkAccountPopupCmd, features::ShowLinkAccountPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowLinkAccountPopupCmd";
};

class ShowAskForSavePopupCmd final : public app::NotBuiltCommand<ShowAskForSavePopupCmd, features::ShowAskForSavePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowAskForSavePopupCmd";
};

class ShowBackgroundPopupCmd final : public app::NotBuiltCommand<ShowBackgroundPopupCmd, features::ShowBackgroundPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowBackgroundPopupCmd";
};

class ShowMainSceneSubPopupCmd final : public app::NotBuiltCommand<ShowMainSceneSubPopupCmd, features::ShowMainSceneSubPopupSigal> {
public:
    static constexpr std::string_view kClassName = "ShowMainSceneSubPopupCmd";
};

class ShowBannerPopupCmd final : public app::NotBuiltCommand<ShowBannerPopupCmd, features::ShowBannerPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowBannerPopupCmd";
};

class BlackMaskPopupMediator final : public app::NotBuiltMediator<BlackMaskPopupMediator, BlackMaskPopup> {
public:
    static constexpr std::string_view kClassName = "BlackMaskPopupMediator";
};

class BlockInputPopupMediator final : public app::NotBuiltMediator<BlockInputPopupMediator, BlockInputPopup> {
public:
    static constexpr std::string_view kClassName = "BlockInputPopupMediator";
};

class MainSceneUserDataMediator final : public app::NotBuiltMediator<MainSceneUserDataMediator, UserDataView> {
public:
    static constexpr std::string_view kClassName = "MainSceneUserDataMediator";
};

class MainScenePopupMediator final : public app::NotBuiltMediator<MainScenePopupMediator, MainScenePopup> {
public:
    static constexpr std::string_view kClassName = "MainScenePopupMediator";
};

class UserResourcesMediator final : public app::NotBuiltMediator<UserResourcesMediator, UserResourcesView> {
public:
    static constexpr std::string_view kClassName = "UserResourcesMediator";
};

class SettingPopupMediator final : public app::NotBuiltMediator<SettingPopupMediator, SettingPopup> {
public:
    static constexpr std::string_view kClassName = "SettingPopupMediator";
};

class BackgroundPopupMediator final : public app::NotBuiltMediator<BackgroundPopupMediator, BackgroundPopup> {
public:
    static constexpr std::string_view kClassName = "BackgroundPopupMediator";
};

}  // namespace features
