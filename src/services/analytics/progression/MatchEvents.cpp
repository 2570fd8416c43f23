/*
 * Sends the events of a match's start and end, the first match after a purchase, the hero's
 * creation and level-ups, and the frame-rate report. Several start from a base bag made by
 * PlayerProgressionCustomEventData and add their own keys; the others fill an empty or hero-only
 * bag themselves. The hero's description is read during the send, so an event reports what that
 * description answers at that moment.
 */
#include "services/analytics/progression/MatchEvents.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/Sender.h"
#include "services/analytics/progression/PlayerProgressionData.h"

namespace services {

namespace {

void AddMatch(NewCustomEventData& bag, config::BattleMode battleMode, const std::string& arena, int32_t season) {
    bag.AddMatchMode(battleMode);
    bag.AddArena(arena);
    bag.AddArenaSeasonalCode(season);
}

std::string SourceText(CharacterCreationSource source) {
    switch (source) {
        case CharacterCreationSource::Free: return "free";
        case CharacterCreationSource::LevelRequired: return "levelRequired";
        case CharacterCreationSource::Paid: return "paid";
    }
    // Reached only by a number cast to the enum that matches none of its names; the event is then
    // still sent, with an empty source.
    return "";
}

}  // namespace

namespace PlayerProgressions {

void SendStartMatch(Sender& sender, const PlayerProgressionData& data, config::BattleMode battleMode,
                    const std::string& arena, int32_t season) {
    NewCustomEventData bag = PlayerProgressionCustomEventData(data).NewCustomEventData();
    AddMatch(bag, battleMode, arena, season);
    sender.Send(NewMetricName::progress_start_match, bag);
}

// Fills its own bag instead of the base one, so level, blood and the current node are absent, and
// Blood is not asked for.
void SendFirstMatchAfterPurchased(Sender& sender, const PlayerProgressionData& data, config::BattleMode battleMode,
                                  const std::string& arena) {
    NewCustomEventData bag;
    bag.AddMatchName(helpers::EnumToString(battleMode));
    bag.AddHighestNode(data.HighestNodeValue());
    bag.AddHeroName(helpers::EnumToString(data.CharacterName()));
    bag.AddArena(arena);
    bag.AddNewPlayingTime(static_cast<int32_t>(data.PlayingTime()));
    sender.Send(NewMetricName::shop_first_match_after_purchased, bag);
}

// The base bag is built here and not at construction, so it describes the hero at the match's end.
// The shared pointer keeps the description alive until then, but the sender is a plain pointer and
// must outlive this event.
void EndMatch::OnSend(double duration) {
    NewCustomEventData bag = PlayerProgressionCustomEventData(*playerProgressionData).NewCustomEventData();
    AddMatch(bag, battleMode, arena, season);
    bag.AddMatchTime(static_cast<int32_t>(duration));
    // IsLose starts as false, so a lost match must set it before the send or the event reports a
    // win.
    if (IsLose)
        bag.AddLoseResult();
    else
        bag.AddWinResult();
    sender->Send(NewMetricName::progress_end_match, bag);
}

void SendLevelUp(Sender& sender, const PlayerProgressionData& data, int32_t exp) {
    const std::string source = data.NodeValue();
    const PlayerProgressionCustomEventData bags(data);
    // This first-generation bag asks for NodeId, which DefaultPlayerProgressionData cannot answer
    // for node -1, so a level-up needs a real node. The second bag also needs the hero's fighter
    // stats, for Blood.
    sender.Send(MetricName::PlayerProgressionLevelUp, bags.CustomEventData());
    NewCustomEventData second = bags.NewCustomEventDataWithRealMoneySpent();
    second.AddGainedExp(exp);
    second.AddSource(source);
    sender.Send(NewMetricName::progress_level_up, second);
}

void SendLevelUpDetail(Sender& sender, const BaseData& baseData, const WornRarities& rarities) {
    CustomEventData bag(baseData.CharacterName());
    bag.AddLevel(baseData.LevelString())
        .AddWeaponRarity(rarities.weapon)
        .AddHelmetRarity(rarities.helmet)
        .AddChestRarity(rarities.chest)
        .AddPantRarity(rarities.pant)
        .AddAmuletRarity(rarities.amulet)
        .AddRingRarity(rarities.ring);
    sender.Send(MetricName::PlayerProgressionLevelUpDetail, bag);
}

void SendCreateHero(Sender& sender, config::CharacterName characterName, int32_t count,
                    CharacterCreationSource characterCreationSource) {
    // Left unset on purpose of the switch below: each case either assigns it or returns before it
    // is read.
    MetricName name;
    switch (count) {
        case 1: name = MetricName::PlayerProgressionCreateHero1stTime; break;
        case 2: name = MetricName::PlayerProgressionCreateHero2ndTime; break;
        case 3: name = MetricName::PlayerProgressionCreateHero3rdTime; break;
        case 4: name = MetricName::PlayerProgressionCreateHero4thTime; break;
        default:
            core::DLog::LogError(fmt::format("Undefined metric name for CreateHero metric with count = {0}", count));
            return;
    }
    CustomEventData bag(characterName);
    // The id is the enum's number written as text, sent beside the hero name the bag was made
    // with.
    bag.AddHeroId(std::to_string(static_cast<int32_t>(characterName)));
    bag.AddSource(SourceText(characterCreationSource));
    sender.Send(name, bag);
}

}  // namespace PlayerProgressions

namespace Generals {

void SendFpsTracking(Sender& sender, const PlayerProgressionData& data, int32_t minFps, int32_t maxFps,
                     int32_t below10Fps, int32_t below20Fps) {
    NewCustomEventData bag = PlayerProgressionCustomEventData(data).NewCustomEventData();
    bag.AddFpsMin(static_cast<float>(minFps));
    bag.AddFpsMax(static_cast<float>(maxFps));
    bag.AddFpsBelow10(below10Fps);
    bag.AddFpsBelow20(below20Fps);
    sender.Send(NewMetricName::general_fps_tracking, bag);
}

}  // namespace Generals

}  // namespace services
