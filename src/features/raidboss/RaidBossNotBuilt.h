#pragma once

#include <string_view>

#include "core/signals/Signal.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/inject/View.h"
#include "ui/notices/NotBuilt.h"

// What the raid binds for its parts not built yet: signals without their
// payloads yet, commands that say they are not built, views without
// behaviour and mediators that do nothing. Each goes when its part is built.
namespace features {

class ShowRaidFindPartyPopupCmd final : public ui::NotBuiltCommand<ShowRaidFindPartyPopupCmd, ShowRaidFindPartyPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidFindPartyPopupCmd";
};

class ShowRaidSeasonalRewardPopupCmd final : public ui::NotBuiltCommand<ShowRaidSeasonalRewardPopupCmd, ShowRaidSeasonalRewardPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidSeasonalRewardPopupCmd";
};

class ShowRaidUserInfoCmd final : public ui::NotBuiltCommand<ShowRaidUserInfoCmd, ShowRaidUserInfoSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidUserInfoCmd";
};

class ShowRaidUserInfoPopupCmd final : public ui::NotBuiltCommand<ShowRaidUserInfoPopupCmd, ShowRaidUserInfoPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidUserInfoPopupCmd";
};

class ShowRaidStartNewSeasonPopupCmd final : public ui::NotBuiltCommand<ShowRaidStartNewSeasonPopupCmd, ShowRaidStartNewSeasonPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidStartNewSeasonPopupCmd";
};

class ShowRaidGlobalRewardPopupCmd final : public ui::NotBuiltCommand<ShowRaidGlobalRewardPopupCmd, ShowRaidGlobalRewardPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidGlobalRewardPopupCmd";
};

class LoadTestRaidSceneCmd final : public ui::NotBuiltCommand<LoadTestRaidSceneCmd, LoadTestRaidSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestRaidSceneCmd";
};

class RaidUserInfoPopup final : public platform::inject::View {};
class RaidUserInfoPopupMediator final : public ui::NotBuiltMediator<RaidUserInfoPopupMediator, RaidUserInfoPopup> {
public:
    static constexpr std::string_view kClassName = "RaidUserInfoPopupMediator";
};

class RaidGlobalProgressView final : public platform::inject::View {};
class RaidGlobalProgressMediator final : public ui::NotBuiltMediator<RaidGlobalProgressMediator, RaidGlobalProgressView> {
public:
    static constexpr std::string_view kClassName = "RaidGlobalProgressMediator";
};

}  // namespace features
