#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace config {
class DungeonConfig;
}

namespace userdata {
class MainCharacterData;
struct DoravRequestEventData;
struct MoreThanCrystalEventData;
struct MoreThanSoulEventData;
}  // namespace userdata

namespace services {

class NewCustomEventData;
class Sender;

// The hero of the request and spend-more events, second generation only,
// read from its record at each send. The hero must outlive the event.
class FeatureCustomEventData {
public:
    FeatureCustomEventData(const userdata::MainCharacterData& hero, std::shared_ptr<const config::DungeonConfig> dungeons)
        : hero(&hero), dungeons(std::move(dungeons)) {}
    virtual ~FeatureCustomEventData() = default;

    // "hero_name", "level" (whole), "highest_node" (the highest playable
    // node as difficulty, map and order; "null" for none), "playing_time",
    // "current_gold", "current_crystal".
    services::NewCustomEventData GetNewCustomEventData() const;
    virtual int32_t Level() const;

protected:
    const userdata::MainCharacterData* hero;

private:
    std::shared_ptr<const config::DungeonConfig> dungeons;
};

// A spend-more event's tab shown ("daily_count", "exchange_times" and the
// claimed rewards' total "exchange_value") or one reward claimed (its own
// price as "exchange_value").
class MoreThanCrystalEvent final : public FeatureCustomEventData {
public:
    using FeatureCustomEventData::FeatureCustomEventData;
    void SendMoreThanCrystalsAwareness(Sender& sender) const;
    void SendMoreThanCrystalsExchange(Sender& sender, int32_t value) const;

private:
    const userdata::MoreThanCrystalEventData& Record() const;
};

class MoreThanSoulEvent final : public FeatureCustomEventData {
public:
    using FeatureCustomEventData::FeatureCustomEventData;
    void SendMoreThanSoulsAwareness(Sender& sender) const;
    void SendMoreThanSoulsExchange(Sender& sender, int32_t value) const;

private:
    const userdata::MoreThanSoulEventData& Record() const;
};

// The request event: its tab shown, a quest's coins credited, a pack bought
// with coins, and a new day's quests made (with the day before's counts).
class DoravRequestEvent final : public FeatureCustomEventData {
public:
    using FeatureCustomEventData::FeatureCustomEventData;
    void SendDoravRequestAwareness(Sender& sender) const;
    void SendDoravRequestComplete(Sender& sender, int32_t questId, int32_t coinValue) const;
    void SendDoravRequestExchange(Sender& sender, int32_t giftId, int32_t coinValue) const;
    void SendDoravRequestPreviousCoins(Sender& sender) const;

    // Packs bought, the times one pack was bought, and the bought packs'
    // ids joined by "_".
    int32_t TotalExchangeTimes() const;
    int32_t ExchangeTimes(int32_t giftId) const;
    std::string TotalGiftId() const;

private:
    const userdata::DoravRequestEventData& Record() const;
};

}  // namespace services
