/*
 * Answers the reminder schedule's questions from the account, the configuration and the game
 * clock. Durations left, counted in seconds, become absolute times in milliseconds by adding them
 * to the current time. Where the hero or the configuration is missing, the answer is the current
 * time or zero, which leaves the scheduler nothing to announce.
 */
#include "features/notification/DefaultInfo.h"

#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopVendorConfig.h"
#include "features/shop/ShopVendor.h"
#include "helpers/TimeUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

userdata::MainCharacterData* DefaultInfo::Hero() const { return userData ? userData->GetCurrentCharacterData() : nullptr; }

// Widened before multiplying: a present-day count of seconds times 1000 does not fit in 32 bits.
int64_t DefaultInfo::CurrentTimeInMillis() { return int64_t{helpers::TimeUtils::CurrentTimeInSecond()} * 1000; }

int64_t DefaultInfo::StaminaIsFullAt() {
    userdata::MainCharacterData* hero = Hero();
    const int64_t now = CurrentTimeInMillis();
    return hero ? now + int64_t{hero->GetStaminaData().GetTimeToRecoveryFull()} * 1000 : now;
}

int64_t DefaultInfo::NextDayAt() { return CurrentTimeInMillis() + int64_t{helpers::TimeUtils::TimeToNextDayInSecond()} * 1000; }

int32_t DefaultInfo::UnspentSkillPoints() {
    userdata::MainCharacterData* hero = Hero();
    // Zero without a hero stays under the scheduler's threshold of more than two points.
    return hero ? config::SkillDataUtils::GetSkillPointRemaining(*hero, userdata::Preset::PVE) : 0;
}

int64_t DefaultInfo::VendorShopIsRefreshedAt() {
    userdata::MainCharacterData* hero = Hero();
    const int64_t now = CurrentTimeInMillis();
    const auto vendor = configs ? configs->GetConfig<config::ShopVendorConfig>() : nullptr;
    if (hero == nullptr || !vendor) return now;
    // The helper works in seconds: with 90 seconds left, the answer is now + 90,000.
    return now + GetTimeResetShopVendorInSecond(hero->GetShopVendorData(), *vendor, now / 1000) * 1000;
}

int64_t DefaultInfo::VodPointIsFullAt() {
    userdata::MainCharacterData* hero = Hero();
    const int64_t now = CurrentTimeInMillis();
    return hero ? now + int64_t{hero->GetVideoPointData().GetTimeToRecoveryFull()} * 1000 : now;
}

void DefaultInfo::SaveIdCounter(int32_t idCounter) {
    if (userData) userData->notificationData.idCounter = idCounter;
}

void DefaultInfo::SaveListOfNotificationIds(const std::vector<int32_t>* ids) {
    // A null list leaves the saved ids as they were.
    if (userData && ids) userData->notificationData.idsOfNotificationInUsed = *ids;
}

}  // namespace features
