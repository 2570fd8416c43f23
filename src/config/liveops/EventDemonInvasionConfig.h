#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/liveops/EventRows.h"
#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"

namespace config {

// The invasion's pass product: the shared product columns only.
struct DemonPassProductInfo : IProductInfo {
    static const FieldTable<DemonPassProductInfo>& JsonFields();
};

// The invasion event: the windows "event", "challenge" and "dailyLogin", the
// free and pass reward track, the daily gifts, the ranks and the pass
// product (the `shop` row "1").
class EventDemonInvasionConfig : public IConfig {
public:
    OrderedMap<DemonInvasionInfo> time;
    OrderedMap<DemonInvasionReward> rewards;
    OrderedMap<DemonInvasionLoginGift> gifts;
    OrderedMap<DemonInvasionRank> ranks;
    OrderedMap<DemonPassProductInfo> shop;

    EventDemonInvasionConfig();
    ~EventDemonInvasionConfig() override;

    static const TableType& Type();
    static const FieldTable<EventDemonInvasionConfig>& JsonFields();

    // Takes the pass product; without the `shop` row "1" it throws
    // MissingKeyError and the pass product stays empty.
    void OnMapValue(const std::string& content) override;

    const DemonPassProductInfo& GetDemonPassProductInfo() const { return pass_; }
    std::string GetDemonPassSku() const { return pass_.GetFinalSku(); }
    // Null when the window row is missing. The challenge row's id is the
    // invasion event's id unless a remote value overrides it.
    const DemonInvasionInfo* GetEventTimeInfo() const { return time.Find("event"); }
    const DemonInvasionInfo* GetChallengeTimeInfo() const { return time.Find("challenge"); }
    const DemonInvasionInfo* GetDailyLoginTimeInfo() const { return time.Find("dailyLogin"); }
    // By tokens, by day (stable), and the ranks in text order.
    std::vector<DemonInvasionReward> GetRewards() const;
    std::vector<DemonInvasionLoginGift> GetGifts() const;
    std::vector<DemonInvasionRank> GetRanks() const;
    // The name of the first rank of that id, or "N/A".
    std::string GetNameRank(int32_t id) const;

private:
    DemonPassProductInfo pass_;
};

}  // namespace config
