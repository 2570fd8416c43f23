#pragma once

#include <string>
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

struct ShowGiftCodePopupSignal : core::Signal<> {};

// The code the player typed.
struct UseGiftCodeSignal : core::Signal<std::string> {};

struct UseGiftCodeResultSignal : core::Signal<> {};

struct AdjustAdsControllerConfigSignal : core::Signal<> {};

struct CrossPromotionMetricSignal : core::Signal<> {};

class InitCrossPromotionCmd final : public app::NotBuiltCommand<InitCrossPromotionCmd, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "InitCrossPromotionCmd";
};

class InitFirebaseGiftCodeOperationCommand final : public app::NotBuiltCommand<InitFirebaseGiftCodeOperationCommand, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "InitFirebaseGiftCodeOperationCommand";
};

class InitInterstitialAdsCommand final : public app::NotBuiltCommand<InitInterstitialAdsCommand, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "InitInterstitialAdsCommand";
};

class ShowGiftCodePopupCmd final : public app::NotBuiltCommand<ShowGiftCodePopupCmd, features::ShowGiftCodePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowGiftCodePopupCmd";
};

class UseGiftCodeCommand final : public app::NotBuiltCommand<UseGiftCodeCommand, features::UseGiftCodeSignal> {
public:
    static constexpr std::string_view kClassName = "UseGiftCodeCommand";
};

class UseGiftCodeResultCommand final : public app::NotBuiltCommand<UseGiftCodeResultCommand, features::UseGiftCodeResultSignal> {
public:
    static constexpr std::string_view kClassName = "UseGiftCodeResultCommand";
};

class AdjustAdsControllerConfigCommand final : public app::NotBuiltCommand<AdjustAdsControllerConfigCommand, features::AdjustAdsControllerConfigSignal> {
public:
    static constexpr std::string_view kClassName = "AdjustAdsControllerConfigCommand";
};

class CrossPromotionMetricCmd final : public app::NotBuiltCommand<CrossPromotionMetricCmd, features::CrossPromotionMetricSignal> {
public:
    static constexpr std::string_view kClassName = "CrossPromotionMetricCmd";
};

class FacebookBindingConfig final : public app::NotBuiltBindingConfig<FacebookBindingConfig> {
public:
    static constexpr std::string_view kClassName = "FacebookBindingConfig";
};

}  // namespace features
