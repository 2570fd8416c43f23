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

class InitNotificationSystemCmd final : public app::NotBuiltCommand<InitNotificationSystemCmd, features::OnFinishCheckConfigSignal> {
public:
    static constexpr std::string_view kClassName = "InitNotificationSystemCmd";
};

class InitAchievementLogicCmd final : public app::NotBuiltCommand<InitAchievementLogicCmd, features::ValidateUserDataSignal> {
public:
    static constexpr std::string_view kClassName = "InitAchievementLogicCmd";
};

class InitDailyQuestLogicCommand final : public app::NotBuiltCommand<InitDailyQuestLogicCommand, features::ValidateUserDataSignal> {
public:
    static constexpr std::string_view kClassName = "InitDailyQuestLogicCommand";
};

class InitSevenDaysCampaignLogicCmd final : public app::NotBuiltCommand<InitSevenDaysCampaignLogicCmd, features::ValidateUserDataSignal> {
public:
    static constexpr std::string_view kClassName = "InitSevenDaysCampaignLogicCmd";
};

class DailyLoginBindingConfig final : public app::NotBuiltBindingConfig<DailyLoginBindingConfig> {
public:
    static constexpr std::string_view kClassName = "DailyLoginBindingConfig";
};

class DailyRewardBindingConfig final : public app::NotBuiltBindingConfig<DailyRewardBindingConfig> {
public:
    static constexpr std::string_view kClassName = "DailyRewardBindingConfig";
};

class AchievementBindingConfig final : public app::NotBuiltBindingConfig<AchievementBindingConfig> {
public:
    static constexpr std::string_view kClassName = "AchievementBindingConfig";
};

class DailyQuestBindingConfig final : public app::NotBuiltBindingConfig<DailyQuestBindingConfig> {
public:
    static constexpr std::string_view kClassName = "DailyQuestBindingConfig";
};

class FirstAnniversaryBindingConfig final : public app::NotBuiltBindingConfig<FirstAnniversaryBindingConfig> {
public:
    static constexpr std::string_view kClassName = "FirstAnniversaryBindingConfig";
};

class XmasBindingConfig final : public app::NotBuiltBindingConfig<XmasBindingConfig> {
public:
    static constexpr std::string_view kClassName = "XmasBindingConfig";
};

class CampaignBindingConfig final : public app::NotBuiltBindingConfig<CampaignBindingConfig> {
public:
    static constexpr std::string_view kClassName = "CampaignBindingConfig";
};

class EventPopupBindingConfig final : public app::NotBuiltBindingConfig<EventPopupBindingConfig> {
public:
    static constexpr std::string_view kClassName = "EventPopupBindingConfig";
};

// Opens the daily quests; the scene-entry notice of a new quest set opens it.
struct ShowDailyQuestPopupSignal : core::Signal<> {};

}  // namespace features
