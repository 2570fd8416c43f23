#pragma once

#include "app/ports/LoginValidationPort.h"

namespace app {

// The login validation's neighbours until they are built, as the game
// relies on them: the seasonal event is over, the anniversary, war and
// invasion events are not running, the country is not found (nothing is
// asked of an outside host), a new daily-login sheet starts at day 0 and a
// past one keeps its claim counts and reward totals. The repairs of
// records whose features are not built change nothing.
class StandInLoginValidation : public LoginValidationPort {
public:
    void ValidateVideoTicket(userdata::MainCharacterData&) override {}
    // The registered tutorial manager loads the progress and rebuilds the
    // hero's groups.
    void LoadTutorialProgress(const std::vector<int32_t>& completed) override;
    void InitTutorial(userdata::MainCharacterData& hero) override;
    void ValidateMasteryData(userdata::MainCharacterData&) override {}
    void GetCountry(std::function<void(bool, userdata::CountryInfo)> callBack) override { callBack(false, {}); }
    bool IsSeasonalLoginOver() override { return true; }
    bool IsSeasonalOnlineOver() override { return true; }
    bool IsSeasonalWarOver() override { return true; }
    // The registered timer starts counting for the hero.
    void ActivateSeasonalOnlineTimer(userdata::MainCharacterData& hero) override;
    std::optional<std::string> CurrentWarEventId() override { return std::nullopt; }
    std::optional<std::string> CurrentInvasionEventId() override { return std::nullopt; }
    void InitDailyLogin(userdata::DailyLoginData& sheet) override;
    void CompactDailyLogin(userdata::DailyLoginData& sheet) override;
    void ValidateEquipmentStat(userdata::MainCharacterData&) override {}
    void ValidateAncients(userdata::MainCharacterData&) override {}
    void ValidateRaidEntries(userdata::MainCharacterData&) override {}
    void UpdateSoulLinkStatus(userdata::MainCharacterData&) override {}
};

}  // namespace app
