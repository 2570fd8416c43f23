/*
 * Builds the data of a quest notice: an icon name, a finished localised text and an optional atlas
 * name. The achievement, daily quest and campaign quest builders work alike: they take the icon
 * from the config row, turn the row's name key into text and put that into a sentence of their
 * own. The piggy-bank builder has no row to read, so it makes its texts from plain numbers. The
 * results are complete values, so a notice can wait in a queue without its config row.
 */
#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/liveops/CampaignConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"
#include "ui/rewards/RewardSignals.h"

namespace ui {

namespace {

// A quest row's display name: the text of its name key, the key itself when
// the text is missing.
std::string NameOf(const std::string& localizationName) {
    return av::LocalizationText::GetString(localizationName, true);
}

}  // namespace

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::Achievement(const config::AchievementItem& achievement) {
    // The name is localised first and then becomes the argument of the localised sentence, so two
    // text lookups make one notice. The empty third value means that no atlas is named.
    return {achievement.icon, av::LocalizedFormat("UNLOCK_ACHIEVEMENT_NOTIFY", NameOf(achievement.localizationName)),
            std::nullopt};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::DailyQuest(const config::QuestItem& quest) {
    return {quest.icon, av::LocalizedFormat("UNLOCK_DAILYQUEST_NOTIFY", NameOf(quest.localizationName)), std::nullopt};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::PiggyBank(int32_t piggyBankType, int32_t savedAmount,
                                                                 int32_t bankLevel) {
    const bool crystal = piggyBankType != kPiggySoul;
    const std::string amount = helpers::Utils::NumberQuantityFormat(savedAmount);
    // The level is appended to the localised level prefix with nothing between them, so any space
    // has to come from the prefix itself.
    const std::string level = av::LocalizationText::LV() + std::to_string(bankLevel);
    return {piggyBankType == kPiggyCrystal ? "PiggyCrystal" : "PiggySoul",
            av::LocalizedFormat(crystal ? "PIGGY_CRYSTAL_SAVE_NOTIFY" : "PIGGY_SOUL_SAVE_NOTIFY", amount, level),
            std::string(kPiggyAtlas)};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::CampaignQuest(const config::CampaignQuestItem& quest) {
    return {quest.icon, av::LocalizedFormat("UNLOCK_CAMPAIGNQUEST_NOTIFY", NameOf(quest.localizationName)), std::nullopt};
}

}  // namespace ui
