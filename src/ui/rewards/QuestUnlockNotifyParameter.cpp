#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/liveops/CampaignConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"
#include "ui/rewards/RewardSignals.h"

namespace ui {

namespace {

// A localised format filled in; one whose placeholders do not fit is shown
// as written.
template <class... Args>
std::string NoticeText(std::string_view key, const Args&... args) {
    const std::string format = av::LocalizationText::GetString(key, true);
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        core::DLog::LogWarning(fmt::format("The text {0} does not take its values", key));
        return format;
    }
}

// A quest row's display name: the text of its name key, the key itself when
// the text is missing.
std::string NameOf(const std::string& localizationName) {
    return av::LocalizationText::GetString(localizationName, true);
}

}  // namespace

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::Achievement(const config::AchievementItem& achievement) {
    return {achievement.icon, NoticeText("UNLOCK_ACHIEVEMENT_NOTIFY", NameOf(achievement.localizationName)),
            std::nullopt};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::DailyQuest(const config::QuestItem& quest) {
    return {quest.icon, NoticeText("UNLOCK_DAILYQUEST_NOTIFY", NameOf(quest.localizationName)), std::nullopt};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::PiggyBank(int32_t piggyBankType, int32_t savedAmount,
                                                                 int32_t bankLevel) {
    const bool crystal = piggyBankType != kPiggySoul;
    const std::string amount = helpers::Utils::NumberQuantityFormat(savedAmount);
    const std::string level = av::LocalizationText::LV() + std::to_string(bankLevel);
    return {piggyBankType == kPiggyCrystal ? "PiggyCrystal" : "PiggySoul",
            NoticeText(crystal ? "PIGGY_CRYSTAL_SAVE_NOTIFY" : "PIGGY_SOUL_SAVE_NOTIFY", amount, level),
            std::string(kPiggyAtlas)};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::CampaignQuest(const config::CampaignQuestItem& quest) {
    return {quest.icon, NoticeText("UNLOCK_CAMPAIGNQUEST_NOTIFY", NameOf(quest.localizationName)), std::nullopt};
}

}  // namespace ui
