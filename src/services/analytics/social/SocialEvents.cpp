/*
 * Builds and sends the social and rating events from a description of the hero. The default
 * description reads the saved record at each call, so a bag holds the values of the moment Send
 * runs, not those of the moment the event was made. SocialCustomEventData turns a description into
 * the common head of either bag generation. SocialMetric sends a first-generation bag and then
 * offers a second-generation one to its hooks, while RatingComplete and Share each send a single
 * bag of their own.
 */
#include "services/analytics/social/SocialEvents.h"

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace services {

DefaultSocialData::DefaultSocialData(BaseData baseData, const userdata::MainCharacterData& mainCharacterData,
                                     std::shared_ptr<const config::DungeonConfig> dungeonConfig)
    : baseData(std::move(baseData)), mainCharacterData(&mainCharacterData), dungeonConfig(std::move(dungeonConfig)) {}

DefaultSocialData DefaultSocialData::OfRunningGame(const userdata::MainCharacterData& hero) {
    // Without a play state or config manager the table stays null, and HighestNodeId then answers
    // "null".
    const auto playState = app::PlayState();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    return DefaultSocialData(BaseData::OfRunningGame(hero), hero,
                             configs ? configs->GetConfig<config::DungeonConfig>() : nullptr);
}

std::string DefaultSocialData::HighestNodeId() const {
    // The record's world-map getter is not const; it is only read here.
    const userdata::WorldMapData* worldMap = const_cast<userdata::MainCharacterData&>(*mainCharacterData).GetWorldMapData();
    // Both pointers are dereferenced by the lookup below, so either one missing ends here.
    if (!worldMap || !dungeonConfig) return "null";
    const userdata::NodeProgress* highest = config::WorldMapUtils::GetHighestPlayableNode(*worldMap, *dungeonConfig);
    return highest ? metric_values::NodeId(highest->nodeId, *dungeonConfig).Value() : "null";
}

// The gold reported is the record's soul count.
int32_t DefaultSocialData::CurrentGold() const { return mainCharacterData->GetSoul(); }

int32_t DefaultSocialData::CurrentCrystal() const { return mainCharacterData->GetCrystal(); }

CustomEventData SocialCustomEventData::CustomEventData() const {
    const SocialData& data = *socialData;
    // The qualifier is needed because inside this member the plain name CustomEventData means the
    // method, not the type.
    services::CustomEventData bag(data.CharacterName());
    bag.AddLevel(data.LevelString())
        .AddHighestNodeId(data.HighestNodeId())
        .AddCurrentGold(data.CurrentGold())
        .AddCurrentCrystal(data.CurrentCrystal())
        .AddPlayingTime(data.PlayingTime());
    return bag;
}

NewCustomEventData SocialCustomEventData::NewCustomEventData() const {
    const SocialData& data = *socialData;
    services::NewCustomEventData bag(data.CharacterName());
    // The level goes in as a number here, where the first generation takes the text: 12 against
    // "Level_12".
    bag.AddLevel(data.Level());
    bag.AddHighestNodeId(data.HighestNodeId())
        .AddCurrentGold(data.CurrentGold())
        .AddCurrentCrystal(data.CurrentCrystal())
        .AddPlayingTime(data.PlayingTime());
    return bag;
}

// The first event leaves before the second bag is built, so the description is read twice.
// SendData does nothing unless overridden, which keeps a plain SocialMetric to the first
// generation.
void SocialMetric::Send(Sender& sender) const {
    CustomEventData bag = SocialCustomEventData(*socialData).CustomEventData();
    AddSpecificData(bag);
    sender.Send(metricName, bag);

    NewCustomEventData newBag = SocialCustomEventData(*socialData).NewCustomEventData();
    AddSpecificData(newBag);
    SendData(sender, newBag);
}

// The id goes in as bare digits, 12 as "12", without the dungeon table's naming that HighestNodeId
// uses.
void RatingMetric::AddSpecificData(CustomEventData& bag) const { bag.AddNodeId(std::to_string(dungeonId)); }

void RatingMetric::AddSpecificData(NewCustomEventData& bag) const { bag.AddLocation(location); }

// The second-generation name is fixed, whatever metricName the event was made with.
void RatingMetric::SendData(Sender& sender, const NewCustomEventData& bag) const {
    sender.Send(NewMetricName::social_ask_rate_show, bag);
}

void RatingComplete::Send(Sender& sender) const {
    NewCustomEventData bag = SocialCustomEventData(*socialData).NewCustomEventData();
    bag.AddLocation(location).AddResult(std::string(helpers::EnumToString(result)));
    sender.Send(NewMetricName::social_ask_rate_complete, bag);
}

void Share::Send(Sender& sender) const {
    CustomEventData bag = SocialCustomEventData(*socialData).CustomEventData();
    bag.AddSource(std::string(helpers::EnumToString(sharingSource)));
    sender.Send(MetricName::SocialShare, bag);
}

}  // namespace services
