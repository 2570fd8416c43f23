/*
 * Loads the login gifts by hero level and the daily reward rows, and turns a row's reward texts
 * into an item. OnMapValue fills the lists that the getters hand out, so those are empty until it
 * has run. The field table names a single level sheet, lv1; the other level sheets are read from
 * the raw text during that step, through GiftColumns.
 */
#include "config/liveops/DailyLoginConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/LevelSheets.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// Names the same four columns as DailyLoginGift::JsonFields, because level sheets bypass that
// table. A column added to one has to be added to the other, or level 0 and the sheets would fill
// their gifts differently.
const level_sheets::SheetColumns<DailyLoginGift>& GiftColumns() {
    using S = DailyLoginGift;
    static const level_sheets::SheetColumns<S> columns{"DailyLoginGift",
                                                       {{"day", &S::day},
                                                        {"rewardType", &S::rewardType},
                                                        {"configId", &S::configId},
                                                        {"quantity", &S::quantity}}};
    return columns;
}

}  // namespace

const FieldTable<DailyLoginGift>& DailyLoginGift::JsonFields() {
    using S = DailyLoginGift;
    static const auto fields = FieldTable<S>("DailyLoginGift")
                                   .Field("day", &S::day)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType DailyLoginGift::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

// Passes the kind on as text, so an unknown name yields an Invalid item here, while GetItemType
// throws on the same row.
userdata::ItemInfo DailyLoginGift::ParseToItemInfo() const { return ParseItemInfo2(rewardType, configId, quantity); }

const FieldTable<DailyRewardInfo>& DailyRewardInfo::JsonFields() {
    using S = DailyRewardInfo;
    static const auto fields = FieldTable<S>("DailyRewardInfo")
                                   .Field("watchCount", &S::watchCount)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("configId", &S::configId)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType DailyRewardInfo::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

userdata::ItemInfo DailyRewardInfo::ParseToItemInfo() const { return ParseItemInfo2(rewardType, configId, quantity); }

DailyLoginConfig::DailyLoginConfig() = default;
DailyLoginConfig::~DailyLoginConfig() = default;

const TableType& DailyLoginConfig::Type() {
    static const TableType type = MakeTableType<DailyLoginConfig>("DailyLoginConfig");
    return type;
}

const FieldTable<DailyLoginConfig>& DailyLoginConfig::JsonFields() {
    using S = DailyLoginConfig;
    static const auto fields =
        FieldTable<S>("DailyLoginConfig").Field("lv1", &S::lv1).Field("dailyReward", &S::dailyReward);
    return fields;
}

void DailyLoginConfig::OnMapValue(const std::string& content) {
    levels_.clear();
    levels_[0] = row_lists::RowsOf(lv1);
    level_sheets::ReadLevelSheets(platform::json::Parse(content), "lv", GiftColumns(), levels_);
    // Runs once level 0 and the sheets are both in, so one pass orders them all; the reward rows
    // below keep their table order.
    level_sheets::SortLevels(levels_, &CompareDailyLoginGift);
    rewards_ = row_lists::RowsOf(dailyReward);
}

const std::vector<DailyLoginGift>& DailyLoginConfig::GetDailyLoginGifts(int32_t characterLv) const {
    // With sheets lv1, lv10 and lv20, a hero of level 15 gets the lv10 gifts, level 20 gets lv20,
    // and level 0 gets the list stored under 0.
    return level_sheets::Bracket(levels_, characterLv);
}

}  // namespace config
