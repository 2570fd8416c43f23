#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "userdata/records/ShellRecords.h"

namespace userdata {
class MainCharacterData;
struct DailyLoginData;
}  // namespace userdata

namespace app {

// What the login validation asks of the features it repairs and that are
// not in the shell: the tutorial, the companions, the equipment,
// the raid, the live events and the country look-up.
class LoginValidationPort {
public:
    virtual ~LoginValidationPort() = default;
    // Video-ticket capacity and interval from the current subscription.
    virtual void ValidateVideoTicket(userdata::MainCharacterData& hero) = 0;
    virtual void LoadTutorialProgress(const std::vector<int32_t>& completed) = 0;
    virtual void InitTutorial(userdata::MainCharacterData& hero) = 0;
    // Mastery levels still held are turned into experience.
    virtual void ValidateMasteryData(userdata::MainCharacterData& hero) = 0;
    // Looks the player's country up (up to 3 tries): (found, country).
    virtual void GetCountry(std::function<void(bool, userdata::CountryInfo)> callBack) = 0;
    // The three parts of the seasonal event, and its online timer.
    virtual bool IsSeasonalLoginOver() = 0;
    virtual bool IsSeasonalOnlineOver() = 0;
    virtual bool IsSeasonalWarOver() = 0;
    virtual void ActivateSeasonalOnlineTimer(userdata::MainCharacterData& hero) = 0;
    // The running war and invasion events; none when unavailable.
    virtual std::optional<std::string> CurrentWarEventId() = 0;
    virtual std::optional<std::string> CurrentInvasionEventId() = 0;
    // A new daily-login sheet's start; and a past sheet folded into its totals.
    virtual void InitDailyLogin(userdata::DailyLoginData& sheet) = 0;
    virtual void CompactDailyLogin(userdata::DailyLoginData& sheet) = 0;
    virtual void ValidateEquipmentStat(userdata::MainCharacterData& hero) = 0;
    // Ancient skill ids, then the two ancient slots.
    virtual void ValidateAncients(userdata::MainCharacterData& hero) = 0;
    // The entries of every available raid difficulty, when entries are limited.
    virtual void ValidateRaidEntries(userdata::MainCharacterData& hero) = 0;
    // Level and power by hero group, when soul links are enabled.
    virtual void UpdateSoulLinkStatus(userdata::MainCharacterData& hero) = 0;
};

}  // namespace app
