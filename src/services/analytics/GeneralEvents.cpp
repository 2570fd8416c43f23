/*
 * Builds bags of hero values and hands them to a Sender under a metric name. The free functions
 * send at once, while the DurationMetric subclasses send from OnSend, which is given the measured
 * duration. Those objects hold their own hero values and texts, so whatever the event should carry
 * must be set before it is sent. First-generation hero events start from GeneralBag; the
 * snake_case ones fill a NewCustomEventData instead.
 */
#include "services/analytics/GeneralEvents.h"

#include <stdexcept>

#include "dungeon/ports/Metric.h"
#include "helpers/EnumNames.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/Sender.h"
#include "userdata/MainCharacterData.h"

namespace services {

namespace {

// The common start of the start-game, loading-time and first set-name events: a key added here
// reaches all of them.
CustomEventData GeneralBag(const GeneralData& generalData) {
    CustomEventData bag(generalData.characterName);
    bag.AddLevel(generalData.level).AddPlayingTime(generalData.playingTime);
    return bag;
}

// Whole seconds toward zero of a duration that is never negative.
int32_t WholeSeconds(double seconds) { return static_cast<int32_t>(seconds); }

}  // namespace

GeneralData::GeneralData(const BaseData& hero)
    : characterName(hero.CharacterName()), level(hero.LevelString()), playingTime(static_cast<float>(hero.PlayingTime())) {}

ScreenHeroData::ScreenHeroData(const BaseData& hero, std::string highestNode)
    : characterName(hero.CharacterName()), level(hero.Level()), playingTime(static_cast<float>(hero.PlayingTime())),
      realMoneySpent(hero.Hero().GetRealMoneySpent()), highestNode(std::move(highestNode)) {}

void SendStartGame(Sender& sender, const GeneralData* generalData, dungeon::StartGameSources source,
                   config::CharacterName characterName) {
    // Checked before GeneralBag dereferences the pointer; on null nothing is sent.
    if (!generalData) throw std::invalid_argument("generalData is null");
    CustomEventData bag = GeneralBag(*generalData);
    bag.AddSource(helpers::EnumToString(source));
    // The hero named by the caller is the one sent.
    bag.AddHeroName(helpers::EnumToString(characterName));
    sender.Send(MetricName::GeneralStartGame, bag);
}

void SendInitData(Sender& sender, const std::string& version) {
    CustomEventData bag;
    bag.AddVersion(version);
    sender.Send(MetricName::GeneralInitData, bag);
}

void SendLoadingScene(Sender& sender, const ScreenHeroData& hero, int32_t dailyLoginCount) {
    NewCustomEventData bag(hero.characterName);
    bag.AddLevel(hero.level);
    bag.AddHighestNode(hero.highestNode);
    // The camelCase key of the first generation, as the screen events send it.
    bag.CustomEventData::AddPlayingTime(hero.playingTime);
    bag.AddRealMoneySpent(static_cast<float>(hero.realMoneySpent));
    bag.AddDailyCount(dailyLoginCount);
    bag.AddArena(hero.arena);
    sender.Send(NewMetricName::general_loading_screen, bag);
}

std::string_view LoadingTimeMetric::ClassName() const {
    switch (kind_) {
        case Kind::EnterMainScene: return "EnterMainScene";
        case Kind::EnterWorldMap: return "EnterWorldMap";
        case Kind::EnterDungeonMode: return "EnterDungeonMode";
    }
    // Reached only when kind_ holds none of the three enumerators; OnSend then matches no case and
    // sends nothing.
    return "LoadingTimeMetric";
}

void LoadingTimeMetric::OnSend(double duration) {
    // Without an earlier SetGeneralData the bag carries the defaults: an Undefined character, an
    // empty level and a playing time of 0.
    CustomEventData bag = GeneralBag(generalData_);
    const auto seconds = static_cast<float>(duration);
    switch (kind_) {
        case Kind::EnterMainScene:
            bag.AddEnterMainSceneLoadingTime(seconds);
            sender_->Send(MetricName::GeneralEnterMainScene, bag);
            break;
        case Kind::EnterWorldMap:
            bag.AddEnterWorldMapLoadingTime(seconds);
            sender_->Send(MetricName::GeneralEnterWorldMap, bag);
            break;
        case Kind::EnterDungeonMode:
            bag.AddEnterDungeonModeLoadingTime(seconds);
            sender_->Send(MetricName::GeneralEnterDungeonMode, bag);
            break;
    }
}

// The hero values are those passed to the constructor, so level, playing time and money do not
// follow changes made while the screen is open. The location is empty unless SetLocation ran
// before the send. Unlike the loading-screen event, this one leaves out the highest node.
void GeneralScene::OnSend(double duration) {
    NewCustomEventData bag(hero_.characterName);
    bag.AddLevel(hero_.level);
    // The qualified call selects the base class's version, as in SendLoadingScene; the second
    // event of SetCharacterName calls it unqualified, with whole seconds.
    bag.CustomEventData::AddPlayingTime(hero_.playingTime);
    bag.AddRealMoneySpent(static_cast<float>(hero_.realMoneySpent));
    bag.AddArena(hero_.arena);
    bag.AddPreviousScreenTime(static_cast<float>(duration));
    bag.AddPreviousLocation(previousLocation_);
    bag.AddLocation(location_);
    sender_->Send(NewMetricName::general_screen, bag);
}

void SetCharacterName::OnSend(double duration) {
    CustomEventData first = GeneralBag(generalData_);
    first.AddCrossPromotionName(name_);
    sender_->Send(MetricName::GeneralSetCharacterName, first);
    // A fresh bag, so the character, level and chosen name of the first event are not passed on to
    // this one.
    NewCustomEventData second;
    // The fraction is dropped, not rounded: 12.9 seconds are sent as 12.
    second.AddSetNameTime(WholeSeconds(duration));
    second.AddPlayingTime(WholeSeconds(generalData_.playingTime));
    sender_->Send(NewMetricName::progress_set_character_name, second);
}

}  // namespace services
