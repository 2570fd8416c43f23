#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace platform::cloud {
class Database;
}

namespace features {

struct GiftCodeConfigKeys {
    static constexpr const char* CODE = "code";
    static constexpr const char* EXPIRE_TIME_IN_SECONDS = "expireTimeInSeconds";
    static constexpr const char* GROUP = "group";
    static constexpr const char* USAGE_COUNT = "usageCount";
    static constexpr const char* REWARDS = "rewards";
};

struct RewardConfigKeys {
    static constexpr const char* ITEM_ID = "itemId";
    static constexpr const char* ITEM_TYPE = "itemType";
    static constexpr const char* QUANTITY = "quantity";
};

struct GiftCodeUsageKeys {
    static constexpr const char* COUNT = "count";
};

// One reward of a code: an item-type name, the item's id (-1 for an amount
// of a currency-like type) and the amount or number of items.
struct GiftCodeReward {
    std::string itemType;
    int32_t itemId = -1;
    int32_t quantity = 0;

    bool operator==(const GiftCodeReward&) const = default;
};

// A code as the operators write it.
struct GiftCode {
    std::string code;
    // Negative: in no group.
    int32_t group = -1;
    int32_t usageCount = 0;
    // The last valid second, since 1970 UTC.
    int64_t expireTimeInSeconds = 0;
    std::vector<GiftCodeReward> rewards;
};

// The codes to write, by code. The text form is a JSON object
// {"giftCodes": {"CODE": {"group":…, "usageCount":…, "expireTimeInSeconds":…,
// "rewards": [{"itemType":…, "itemId":…, "quantity":…}]}}}; Parse throws
// platform::Error naming what is wrong.
struct GiftCodeFeed {
    std::map<std::string, GiftCode> giftCodes;

    static GiftCodeFeed Parse(std::string_view text);
};

// One redemption of a gift code against the cloud database, or one import
// of a feed. A redemption reads the code's record, then three facts at once
// (the count of uses, this user's use, this user's use of the group) and,
// when all three allow it, records the use in one update; the result is
// called exactly once, with the code's rewards on success and only the
// first failure otherwise. A failed redemption writes nothing.
//
// Answers may arrive on any thread; the join of the three checks is
// guarded, so the update starts once and one failure at most is reported.
// The operation keeps itself alive until its last answer.
class GiftCodeOperation : public std::enable_shared_from_this<GiftCodeOperation> {
public:
    static constexpr const char* GIFT_CODE_CONFIG_SEGMENT = "giftCodeConfig/";
    static constexpr const char* GIFT_CODE_USAGE_SEGMENT = "giftCodeUsage/";
    static constexpr const char* GIFT_CODE_USER_SEGMENT = "giftCodeUser/";
    static constexpr const char* GIFT_CODE_USER_GROUP_SEGMENT = "giftCodeUserGroup/";

    static constexpr const char* kCodeEmpty = "Code is null or empty";
    static constexpr const char* kUserIdEmpty = "User id is null or empty";
    static constexpr const char* kIncompletedTask = "Incompleted task";
    static constexpr const char* kCodeNotExisted = "Code not existed";
    static constexpr const char* kExpiredCode = "Expired code";
    static constexpr const char* kUnknownError = "Unknown error";
    static constexpr const char* kDepletedCode = "Depleted code";
    static constexpr const char* kAlreadyUsed = "Already used this code";
    static constexpr const char* kAlreadyUsedGroup = "Already used code of this group";
    // A record missing a field or holding another kind of value.
    static constexpr const char* kInvalidRecord = "Invalid gift code record";
    static constexpr const char* kAlreadyExisted = "Already existed";
    static constexpr const char* kSecondUse = "This instance cannot be used to use code for more than 1 time";

    using UseResult = std::function<void(bool success, const std::string& code, std::vector<GiftCodeReward> rewards,
                                         const std::string& error)>;
    using ImportResult = std::function<void(bool success, const std::string& code, const std::string& error)>;

    // `nowSeconds`: the game's current time in whole seconds since 1970 UTC.
    static std::shared_ptr<GiftCodeOperation> Create(platform::cloud::Database& database,
                                                     std::function<int64_t()> nowSeconds);

    // Throws std::logic_error on a second call.
    void Use(const std::string& userId, const std::string& code, UseResult result);
    // Writes each code of the feed that is not in the database yet; the
    // result runs once per code (once, with an empty code, for no feed).
    void Import(const GiftCodeFeed* feed, ImportResult result);

    // The key a hero redeems under: display name, "_" and device id, with
    // every character a key may not hold (and "%") percent-encoded, so one
    // hero always maps to one valid key.
    static std::string UserId(std::string_view displayName, std::string_view deviceId);

private:
    struct Config {
        int64_t expireTimeInSeconds = 0;
        int64_t usageCount = 0;
        int64_t group = -1;
        std::vector<GiftCodeReward> rewards;
    };
    // The three checks that passed so far.
    struct Joined {
        bool isGiftCodeNotDepleted = false;
        bool isGiftCodeNotUsed = false;
        bool isGiftCodeNotSameGroup = false;
    };

    GiftCodeOperation(platform::cloud::Database& database, std::function<int64_t()> nowSeconds)
        : database_(database), nowSeconds_(std::move(nowSeconds)) {}

    // Reads the record's fields; false for a record that lacks one or holds
    // another kind of value.
    static bool ReadConfig(const platform::json::Json& record, Config& config);
    void OnConfig(const std::string& userId, const std::string& code, const Config& config);
    void CheckIfGiftCodeUsageDepleted(const std::string& userId, const std::string& code);
    void CheckIfUserAlreadyUseGiftCode(const std::string& userId, const std::string& code);
    void CheckIfUserAlreadyUseGiftCodeOfSameGroup(const std::string& userId, const std::string& code);
    // One check passed: the update starts once all three have.
    void OnCheckPassed(bool Joined::*flag, const std::string& userId, const std::string& code);
    void OnGiftCodeUsageFailure(const std::string& code, const std::string& error);
    void SetValueOfGiftCodeUsage(const std::string& userId, const std::string& code, int64_t newUsageCount);
    static bool ShouldApplyGroupLogic(int64_t group) { return group >= 0; }

    platform::cloud::Database& database_;
    std::function<int64_t()> nowSeconds_;
    UseResult result_;
    Config config_;
    std::chrono::steady_clock::time_point start_;
    std::mutex mutex_;
    int32_t counter_ = 0;
    bool isGiftCodeUsageFailureNotified_ = false;
    Joined joined_;
    int64_t newUsageCount_ = 0;
};

}  // namespace features
