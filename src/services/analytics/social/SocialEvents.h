#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/heroes/CharacterName.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/MetricNames.h"

namespace config {
class DungeonConfig;
}

namespace userdata {
class MainCharacterData;
}

namespace services {

class CustomEventData;
class NewCustomEventData;
class Sender;

// The hero as the social and rating events describe it.
class SocialData {
public:
    virtual ~SocialData() = default;

    virtual config::CharacterName CharacterName() const = 0;
    virtual int32_t Level() const = 0;
    // "Level_" and the level.
    virtual std::string LevelString() const = 0;
    // The node id text of the highest playable world-map node; "null" for
    // none.
    virtual std::string HighestNodeId() const = 0;
    virtual int32_t CurrentGold() const = 0;
    virtual int32_t CurrentCrystal() const = 0;
    // Seconds played in all.
    virtual float PlayingTime() const = 0;
};

// The description over the hero's saved record and the dungeon table
// (none: no node is playable), read again at every call.
class DefaultSocialData final : public SocialData {
public:
    DefaultSocialData(BaseData baseData, const userdata::MainCharacterData& mainCharacterData,
                      std::shared_ptr<const config::DungeonConfig> dungeonConfig);
    // Over the running game's tables and versions.
    static DefaultSocialData OfRunningGame(const userdata::MainCharacterData& hero);

    config::CharacterName CharacterName() const override { return baseData.CharacterName(); }
    int32_t Level() const override { return baseData.Level(); }
    std::string LevelString() const override { return baseData.LevelString(); }
    std::string HighestNodeId() const override;
    int32_t CurrentGold() const override;
    int32_t CurrentCrystal() const override;
    float PlayingTime() const override { return static_cast<float>(baseData.PlayingTime()); }

private:
    BaseData baseData;
    const userdata::MainCharacterData* mainCharacterData;
    std::shared_ptr<const config::DungeonConfig> dungeonConfig;
};

// The heads of the social bags over one description. The second
// generation keeps the camelCase keys of the node and the time played.
class SocialCustomEventData {
public:
    explicit SocialCustomEventData(const SocialData& socialData) : socialData(&socialData) {}

    // "heroName", "level", "highestNodeId", "currentGold", "currentCrystal",
    // "playingTime".
    services::CustomEventData CustomEventData() const;
    // "hero_name", "level", "highestNodeId", "current_gold",
    // "current_crystal", "playingTime".
    services::NewCustomEventData NewCustomEventData() const;

private:
    const SocialData* socialData;
};

// A social action under its name, first generation only. Each event holds
// the description it was made with, which must outlive it.
class SocialMetric {
public:
    SocialMetric(MetricName metricName, const SocialData& socialData)
        : metricName(metricName), socialData(&socialData) {}
    virtual ~SocialMetric() = default;

    void Send(Sender& sender) const;

protected:
    virtual void AddSpecificData(CustomEventData&) const {}
    virtual void AddSpecificData(NewCustomEventData&) const {}
    virtual void SendData(Sender&, const NewCustomEventData&) const {}

private:
    MetricName metricName;
    const SocialData* socialData;
};

// The rating prompt shown or rated five stars: the node entered last, then
// social_ask_rate_show with the screen being timed.
class RatingMetric final : public SocialMetric {
public:
    RatingMetric(MetricName metricName, const SocialData& socialData, int32_t dungeonId, std::string location)
        : SocialMetric(metricName, socialData), dungeonId(dungeonId), location(std::move(location)) {}

protected:
    void AddSpecificData(CustomEventData& bag) const override;
    void AddSpecificData(NewCustomEventData& bag) const override;
    void SendData(Sender& sender, const NewCustomEventData& bag) const override;

private:
    int32_t dungeonId;
    std::string location;
};

// The rating prompt answered: social_ask_rate_complete with the screen
// being timed and the answer.
class RatingComplete {
public:
    RatingComplete(const SocialData& socialData, VoteResult result, std::string location)
        : socialData(&socialData), result(result), location(std::move(location)) {}

    void Send(Sender& sender) const;

private:
    const SocialData* socialData;
    VoteResult result;
    std::string location;
};

// "Social.Share" with where the share started.
class Share {
public:
    Share(const SocialData& socialData, SharingSource sharingSource)
        : socialData(&socialData), sharingSource(sharingSource) {}

    void Send(Sender& sender) const;

private:
    const SocialData* socialData;
    SharingSource sharingSource;
};

}  // namespace services
