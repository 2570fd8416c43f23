#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/notification/Notification.h"

namespace config {
class ConfigManager;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace features {

// What the schedule reads of the running game: the current hero's stamina,
// video points, unspent skill points of its battle preset and the vendor's
// next renewal, on the game clock in whole seconds; the ids go to the
// account's notification record.
class DefaultInfo final : public Notification::Info {
public:
    DefaultInfo(std::shared_ptr<userdata::UserData> userData, std::shared_ptr<config::ConfigManager> configs)
        : userData(std::move(userData)), configs(std::move(configs)) {}

    int64_t StaminaIsFullAt() override;
    int64_t NextDayAt() override;
    int32_t UnspentSkillPoints() override;
    int64_t LastTimeNotifyUnspentSkillPoints() override { return 0; }
    void SaveLastTimeNotifyUnspentSkillPoints() override {}
    int64_t VendorShopIsRefreshedAt() override;
    int64_t VodPointIsFullAt() override;
    void SaveIdCounter(int32_t idCounter) override;
    int64_t CurrentTimeInMillis() override;
    void SaveListOfNotificationIds(const std::vector<int32_t>* ids) override;
    int64_t DayInMillis() override { return dayInMillis; }

private:
    userdata::MainCharacterData* Hero() const;

    std::shared_ptr<userdata::UserData> userData;
    std::shared_ptr<config::ConfigManager> configs;
    int64_t dayInMillis = Notification::kDayInMillis;
};

}  // namespace features
