#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"
#include "ui/rewards/RewardSignals.h"

namespace ui {

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::Achievement(std::string icon, const std::string& achievementName) {
    return {std::move(icon), av::LocalizedFormat("UNLOCK_ACHIEVEMENT_NOTIFY", achievementName), std::nullopt};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::DailyQuest(std::string icon, const std::string& questName) {
    return {std::move(icon), av::LocalizedFormat("UNLOCK_DAILYQUEST_NOTIFY", questName), std::nullopt};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::PiggyBank(int32_t piggyBankType, int32_t savedAmount,
                                                                 int32_t bankLevel) {
    const bool crystal = piggyBankType != kPiggySoul;
    const std::string amount = helpers::Utils::NumberQuantityFormat(savedAmount);
    const std::string level = av::LocalizationText::LV() + std::to_string(bankLevel);
    return {piggyBankType == kPiggyCrystal ? "PiggyCrystal" : "PiggySoul",
            av::LocalizedFormat(crystal ? "PIGGY_CRYSTAL_SAVE_NOTIFY" : "PIGGY_SOUL_SAVE_NOTIFY", amount, level),
            std::string(kPiggyAtlas)};
}

QuestUnlockNotifyParameter QuestUnlockNotifyParameter::CampaignQuest(std::string icon,
                                                                     const std::string& localizationName) {
    return {std::move(icon),
            av::LocalizedFormat("UNLOCK_CAMPAIGNQUEST_NOTIFY", av::LocalizationText::GetString(localizationName, true)),
            std::nullopt};
}

}  // namespace ui
