/*
 * Builds the raid events and sends each in two generations. A Send makes a first-generation bag,
 * adds the shared values, sends it, then repeats this with a second-generation bag. The virtual
 * name getters choose the names it goes out under, and for fights the AddParam overloads append
 * what is particular to entering, winning or losing.
 */
#include "services/analytics/coreloop/RaidEvents.h"

#include <string_view>

#include "helpers/EnumNames.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "services/analytics/coreloop/AncientEvents.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace services {

namespace {

// The switch has no default, so a value outside the four named ones falls through to its decimal
// number: a stored 7 would be sent as "7" rather than dropped.
std::string DifficultyName(userdata::RaidDifficulty difficulty) {
    switch (difficulty) {
        case userdata::RaidDifficulty::Normal: return "Normal";
        case userdata::RaidDifficulty::Hard: return "Hard";
        case userdata::RaidDifficulty::Hell: return "Hell";
        case userdata::RaidDifficulty::Insane: return "Insane";
    }
    return std::to_string(static_cast<int32_t>(difficulty));
}

}  // namespace

void JoinRaid::Send(Sender& sender) const {
    CustomEventData bag = CoreloopCustomEventData(*coreloopData).CustomEventData();
    bag.AddRaidSeasonalCode(seasonalCode);
    sender.Send(GetMetricName(), bag);

    NewCustomEventData newBag = CoreloopCustomEventData(*coreloopData).NewCustomEventData();
    newBag.AddRaidSeasonalCode(seasonalCode);
    sender.Send(GetNewMetricName(), newBag);
}

// The difficulty and mode texts are made once so that both generations carry the same words. The
// type of the bag picks the AddParam overload, and each call must come before its Send for the
// values to be included.
void RaidBattleMetric::Send(Sender& sender) const {
    const std::string difficultyText = DifficultyName(difficulty);
    const std::string modeText(helpers::EnumToString(mode));

    CustomEventData bag(coreloopData->CharacterName());
    bag.AddLevel(coreloopData->LevelString())
        .AddCharacterPower(characterPower)
        .AddBossPower(bossPower)
        .AddDifficulty(difficultyText)
        .AddMode(modeText)
        .AddRaidSeasonalCode(seasonalCode);
    AddParam(bag);
    sender.Send(GetMetricName(), bag);

    NewCustomEventData newBag = CoreloopCustomEventData(*coreloopData).NewCustomEventData();
    newBag.AddCharacterPower(characterPower)
        .AddBossPower(bossPower)
        .AddDifficulty(difficultyText)
        .AddMode(modeText)
        .AddRaidSeasonalCode(seasonalCode);
    AddParam(newBag);
    sender.Send(GetNewMetricName(), newBag);
}

// The rank is added once, then the relics in order, the first before the second.
void EnterRaid::AddParam(NewCustomEventData& bag) const {
    bag.AddRaidRank(rank);
    AddAncientParams(bag, ancient1);
    AddAncientParams(bag, ancient2);
}

void WinRaid::AddParam(CustomEventData& bag) const { bag.AddDuration(static_cast<float>(battleDurationInMinutes)); }

// A win still fills the lose reason, with the text "null" rather than an absent value. The minutes
// stay an integer here, while the first generation sends them as a float duration.
void WinRaid::AddParam(NewCustomEventData& bag) const {
    bag.AddWinResult().AddMatchTime(battleDurationInMinutes).AddLoseReason("null");
}

// The battle's minutes are left out of this generation; they go only into core_end_raid.
void LoseRaid::AddParam(CustomEventData& bag) const { bag.AddLosingReason(std::string(helpers::EnumToString(reason))); }

void LoseRaid::AddParam(NewCustomEventData& bag) const {
    bag.AddLoseResult().AddMatchTime(battleDurationInMinutes).AddLoseReason(std::string(helpers::EnumToString(reason)));
}

}  // namespace services
