/*
 * Redeems a gift code for one user and imports new codes, using asynchronous database reads
 * followed by one update of several paths. A redemption runs from Use through OnConfig into three
 * parallel checks; OnCheckPassed joins them and starts SetValueOfGiftCodeUsage, while a refusal
 * before that update ends in OnGiftCodeUsageFailure. The callbacks share the stored config, the
 * join flags, the new count and the failure flag, which mutex_ guards. An instance serves one Use,
 * whereas Import touches none of that state. Feed parsing is strict and happens before the import:
 * one bad entry rejects the whole feed.
 */
#include "features/online/GiftCodeOperation.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/Error.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"

namespace features {
namespace {

using platform::cloud::DataSnapshot;
using platform::cloud::TaskResult;
using platform::json::Json;

// The integer a member holds, narrowed as the caller asks; none when it is
// missing or no integer.
std::optional<int64_t> IntegerMember(const Json& object, const char* key) {
    // A missing key and a value of another kind look the same to the caller, which decides whether
    // that means an exception, an invalid record or a skipped step.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
}

// Keeps the low 32 bits without a range check, so 4294967297 becomes 1.
int32_t Narrowed(int64_t value) { return static_cast<int32_t>(value); }

// Turns a throwing Value() into an empty result, so the database callbacks can report an invalid
// record through the normal failure path instead of letting an exception escape from them.
std::optional<Json> ValueOf(const DataSnapshot& snapshot) {
    try {
        return snapshot.Value();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The parameter is unsigned so that the bytes of a UTF-8 name, all 0x80 or above, do not compare
// as negative and fall under 0x20. "%" is on the list because it starts an escape: left alone, a
// typed "%2F" would look the same as an encoded "/".
bool IsKeyForbidden(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '/' || c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '%';
}

// Throws on the first defect instead of dropping the reward, so a feed cannot be imported with
// fewer rewards than it lists. The code is passed in only to name the culprit in the message.
GiftCodeReward ParseFeedReward(const Json& entry, const std::string& code) {
    if (!entry.is_object()) throw platform::Error(fmt::format("Gift code '{0}': a reward is no object", code));
    const auto type = entry.find(RewardConfigKeys::ITEM_TYPE);
    const auto id = IntegerMember(entry, RewardConfigKeys::ITEM_ID);
    const auto quantity = IntegerMember(entry, RewardConfigKeys::QUANTITY);
    if (type == entry.end() || !type->is_string() || !id || !quantity)
        throw platform::Error(
            fmt::format("Gift code '{0}': a reward needs a text itemType and whole itemId and quantity", code));
    return {type->get<std::string>(), Narrowed(*id), Narrowed(*quantity)};
}

}  // namespace

GiftCodeFeed GiftCodeFeed::Parse(std::string_view text) {
    Json root;
    try {
        root = platform::json::Parse(text);
    } catch (const std::exception& error) {
        // Parser errors are rethrown as platform::Error, so callers meet the same type for bad
        // JSON as for a bad field.
        throw platform::Error(fmt::format("The gift-code feed is no JSON: {0}", error.what()));
    }
    // A root that is no object gets the end iterator, which lets the next test cover a wrong root,
    // a missing member and a member of the wrong kind together.
    const auto codes = root.is_object() ? root.find("giftCodes") : root.end();
    if (codes == root.end() || !codes->is_object())
        throw platform::Error("The gift-code feed needs an object \"giftCodes\"");
    GiftCodeFeed feed;
    for (const auto& [key, record] : codes->items()) {
        // Import uses the key as one segment of the config and usage paths, so it has to be a
        // valid key before anything is written.
        if (!platform::cloud::IsValidDatabaseKey(key))
            throw platform::Error(fmt::format("Gift code '{0}' cannot name a record", key));
        if (!record.is_object()) throw platform::Error(fmt::format("Gift code '{0}' is no object", key));
        GiftCode code;
        code.code = key;
        const auto group = IntegerMember(record, GiftCodeConfigKeys::GROUP);
        const auto usage = IntegerMember(record, GiftCodeConfigKeys::USAGE_COUNT);
        const auto expiry = IntegerMember(record, GiftCodeConfigKeys::EXPIRE_TIME_IN_SECONDS);
        if (!group || !usage || !expiry)
            throw platform::Error(fmt::format(
                "Gift code '{0}' needs whole group, usageCount and expireTimeInSeconds", key));
        // Group and usage count are cut to 32 bits, but the expiry stays 64 bits wide, so times
        // after January 2038 survive.
        code.group = Narrowed(*group);
        code.usageCount = Narrowed(*usage);
        code.expireTimeInSeconds = *expiry;
        // A code may omit its rewards and then has an empty list; a member that is present but no
        // array is an error.
        if (const auto rewards = record.find(GiftCodeConfigKeys::REWARDS); rewards != record.end()) {
            if (!rewards->is_array()) throw platform::Error(fmt::format("Gift code '{0}': rewards is no list", key));
            for (const Json& entry : *rewards) code.rewards.push_back(ParseFeedReward(entry, key));
        }
        feed.giftCodes.emplace(key, std::move(code));
    }
    return feed;
}

// The constructor is private, so make_shared cannot reach it. The shared_ptr is required: Use and
// Import call shared_from_this to stay alive until their answers arrive.
std::shared_ptr<GiftCodeOperation> GiftCodeOperation::Create(platform::cloud::Database& database,
                                                             std::function<int64_t()> nowSeconds) {
    return std::shared_ptr<GiftCodeOperation>(new GiftCodeOperation(database, std::move(nowSeconds)));
}

// Name "A/b" and device "d1" give "A%2Fb_d1". The "_" is never escaped, so the result is never
// empty. Past uses are stored under this key, so another encoding would no longer find them.
std::string GiftCodeOperation::UserId(std::string_view displayName, std::string_view deviceId) {
    std::string id;
    const std::string joined = fmt::format("{0}_{1}", displayName, deviceId);
    for (const char c : joined) {
        if (IsKeyForbidden(static_cast<unsigned char>(c)))
            id += fmt::format("%{0:02X}", static_cast<unsigned char>(c));
        else
            id += c;
    }
    return id;
}

// On false the config may be half filled, and the caller must discard it. Unlike the feed parser,
// it keeps usage count and group at 64 bits.
bool GiftCodeOperation::ReadConfig(const Json& record, Config& config) {
    if (!record.is_object()) return false;
    const auto expiry = IntegerMember(record, GiftCodeConfigKeys::EXPIRE_TIME_IN_SECONDS);
    const auto usage = IntegerMember(record, GiftCodeConfigKeys::USAGE_COUNT);
    const auto group = IntegerMember(record, GiftCodeConfigKeys::GROUP);
    if (!expiry || !usage || !group) return false;
    config.expireTimeInSeconds = *expiry;
    config.usageCount = *usage;
    config.group = *group;
    config.rewards.clear();
    const auto rewards = record.find(GiftCodeConfigKeys::REWARDS);
    // The database keeps no empty list: a code without rewards has no node.
    if (rewards == record.end()) return true;
    if (!rewards->is_array()) return false;
    for (const Json& entry : *rewards) {
        // An entry that is no object, such as null, is passed over, while an object with a missing
        // or mistyped field rejects the whole record.
        if (!entry.is_object()) continue;
        const auto type = entry.find(RewardConfigKeys::ITEM_TYPE);
        const auto id = IntegerMember(entry, RewardConfigKeys::ITEM_ID);
        const auto quantity = IntegerMember(entry, RewardConfigKeys::QUANTITY);
        if (type == entry.end() || !type->is_string() || !id || !quantity) return false;
        config.rewards.push_back({type->get<std::string>(), Narrowed(*id), Narrowed(*quantity)});
    }
    return true;
}

// Each attempt needs a fresh instance: a call that fails on an empty code has also used up the one
// allowed. Failures found before the first read are reported synchronously, inside this call.
void GiftCodeOperation::Use(const std::string& userId, const std::string& code, UseResult result) {
    {
        std::lock_guard lock(mutex_);
        // The count is tested before the members below are set, so a second call throws without
        // replacing the callback or start time of a redemption under way.
        if (++counter_ >= 2) throw std::logic_error(kSecondUse);
    }
    start_ = std::chrono::steady_clock::now();
    result_ = std::move(result);
    if (code.empty()) return OnGiftCodeUsageFailure(code, kCodeEmpty);
    if (userId.empty()) return OnGiftCodeUsageFailure(code, kUserIdEmpty);
    // A string that is no valid key cannot name a record, so the code is reported as not existing
    // without asking the database.
    if (!platform::cloud::IsValidDatabaseKey(code)) return OnGiftCodeUsageFailure(code, kCodeNotExisted);
    if (!platform::cloud::IsValidDatabaseKey(userId)) return OnGiftCodeUsageFailure(code, kUnknownError);
    // The user id and code are captured by value because the caller's strings may be gone when the
    // answer comes.
    database_.GetReference(GIFT_CODE_CONFIG_SEGMENT + code)
        .GetValue([self = shared_from_this(), userId, code](TaskResult read, DataSnapshot snapshot) {
            if (!read.Completed()) return self->OnGiftCodeUsageFailure(code, kIncompletedTask);
            if (!snapshot.Exists()) return self->OnGiftCodeUsageFailure(code, kCodeNotExisted);
            Config config;
            const auto value = ValueOf(snapshot);
            if (!value || !ReadConfig(*value, config)) return self->OnGiftCodeUsageFailure(code, kInvalidRecord);
            // A code is valid up to and including its expiry second.
            if (config.expireTimeInSeconds < self->nowSeconds_()) return self->OnGiftCodeUsageFailure(code, kExpiredCode);
            self->OnConfig(userId, code, config);
        });
}

void GiftCodeOperation::OnConfig(const std::string& userId, const std::string& code, const Config& config) {
    {
        std::lock_guard lock(mutex_);
        // Stored before the checks start, because they read the usage limit and group from it, and
        // the final success takes its rewards from it.
        config_ = config;
    }
    // All three are started without waiting for each other. If one fails, the others still finish,
    // but their outcome is dropped.
    CheckIfGiftCodeUsageDepleted(userId, code);
    CheckIfUserAlreadyUseGiftCode(userId, code);
    CheckIfUserAlreadyUseGiftCodeOfSameGroup(userId, code);
}

// The usage node must already exist with a count, which Import sets to 0. With a limit of 100, a
// count of 99 passes and makes the new count 100, while a count of 100 is depleted.
void GiftCodeOperation::CheckIfGiftCodeUsageDepleted(const std::string& userId, const std::string& code) {
    database_.GetReference(GIFT_CODE_USAGE_SEGMENT + code)
        .GetValue([self = shared_from_this(), userId, code](TaskResult read, DataSnapshot snapshot) {
            if (!read.Completed() || !snapshot.Exists()) return self->OnGiftCodeUsageFailure(code, kUnknownError);
            const auto value = ValueOf(snapshot);
            const auto count = value && value->is_object() ? IntegerMember(*value, GiftCodeUsageKeys::COUNT) : std::nullopt;
            if (!count) return self->OnGiftCodeUsageFailure(code, kInvalidRecord);
            int64_t usageCount = 0;
            {
                std::lock_guard lock(self->mutex_);
                usageCount = self->config_.usageCount;
            }
            if (*count >= usageCount) return self->OnGiftCodeUsageFailure(code, kDepletedCode);
            {
                // The new count must be stored before OnCheckPassed, since this check may be the
                // last to arrive and start the update. The lock is released first because
                // OnCheckPassed takes the same non-recursive mutex.
                std::lock_guard lock(self->mutex_);
                self->newUsageCount_ = *count + 1;
            }
            core::DLog::Log("OnGiftCodeNotDepleted (1)");
            self->OnCheckPassed(&Joined::isGiftCodeNotDepleted, userId, code);
        });
}

void GiftCodeOperation::CheckIfUserAlreadyUseGiftCode(const std::string& userId, const std::string& code) {
    // The user's marker lies beside "count" under the code. An id built by UserId contains "_", so
    // it cannot be mistaken for that key. Only the marker's existence matters, not its value.
    database_.GetReference(GIFT_CODE_USAGE_SEGMENT + code + "/" + userId)
        .GetValue([self = shared_from_this(), userId, code](TaskResult read, DataSnapshot snapshot) {
            if (!read.Completed()) return self->OnGiftCodeUsageFailure(code, kUnknownError);
            if (snapshot.Exists()) return self->OnGiftCodeUsageFailure(code, kAlreadyUsed);
            core::DLog::Log("OnGiftCodeNotUsed (2)");
            self->OnCheckPassed(&Joined::isGiftCodeNotUsed, userId, code);
        });
}

void GiftCodeOperation::CheckIfUserAlreadyUseGiftCodeOfSameGroup(const std::string& userId, const std::string& code) {
    int64_t group = 0;
    {
        std::lock_guard lock(mutex_);
        group = config_.group;
    }
    // A code with group -1 passes at once, with no read; one with group 5 looks for a marker named
    // 5 under the user.
    if (!ShouldApplyGroupLogic(group)) {
        core::DLog::Log("OnGiftCodeNotSameGroup (3)");
        return OnCheckPassed(&Joined::isGiftCodeNotSameGroup, userId, code);
    }
    database_.GetReference(fmt::format("{0}{1}/{2}", GIFT_CODE_USER_GROUP_SEGMENT, userId, group))
        .GetValue([self = shared_from_this(), userId, code](TaskResult read, DataSnapshot snapshot) {
            if (!read.Completed()) return self->OnGiftCodeUsageFailure(code, kUnknownError);
            if (snapshot.Exists()) return self->OnGiftCodeUsageFailure(code, kAlreadyUsedGroup);
            core::DLog::Log("OnGiftCodeNotSameGroup (3)");
            self->OnCheckPassed(&Joined::isGiftCodeNotSameGroup, userId, code);
        });
}

// Each check passes the flag it owns. Setting the flag and testing all three under one lock means
// that, whatever the order of arrival, only the last check sees the full set and goes on to the
// write.
void GiftCodeOperation::OnCheckPassed(bool Joined::*flag, const std::string& userId, const std::string& code) {
    int64_t newUsageCount = 0;
    {
        std::lock_guard lock(mutex_);
        if (isGiftCodeUsageFailureNotified_) return;
        joined_.*flag = true;
        if (!joined_.isGiftCodeNotDepleted || !joined_.isGiftCodeNotUsed || !joined_.isGiftCodeNotSameGroup) return;
        // Cleared under the same lock, so the complete set is consumed once.
        joined_ = {};
        newUsageCount = newUsageCount_;
    }
    SetValueOfGiftCodeUsage(userId, code, newUsageCount);
}

// The flag is claimed under the lock, but the callback runs after its release, so the callback
// cannot deadlock on this mutex. Later failures return silently.
void GiftCodeOperation::OnGiftCodeUsageFailure(const std::string& code, const std::string& error) {
    {
        std::lock_guard lock(mutex_);
        if (isGiftCodeUsageFailureNotified_) return;
        isGiftCodeUsageFailureNotified_ = true;
    }
    if (result_) result_(false, code, {}, error);
}

// For user "Ann_d1", code "GIFT" and group 5 this writes giftCodeUsage/GIFT/count, and true at
// giftCodeUsage/GIFT/Ann_d1, giftCodeUser/Ann_d1/GIFT and giftCodeUserGroup/Ann_d1/5. The usage
// and group markers are the ones the checks look for next time.
void GiftCodeOperation::SetValueOfGiftCodeUsage(const std::string& userId, const std::string& code,
                                                int64_t newUsageCount) {
    int64_t group = 0;
    {
        std::lock_guard lock(mutex_);
        group = config_.group;
    }
    platform::cloud::Database::Updates updates;
    updates.emplace_back(fmt::format("{0}{1}/{2}", GIFT_CODE_USAGE_SEGMENT, code, GiftCodeUsageKeys::COUNT),
                         Json(newUsageCount));
    updates.emplace_back(fmt::format("{0}{1}/{2}", GIFT_CODE_USAGE_SEGMENT, code, userId), Json(true));
    updates.emplace_back(fmt::format("{0}{1}/{2}", GIFT_CODE_USER_SEGMENT, userId, code), Json(true));
    // Without a group no marker is written, so ungrouped codes do not block one another.
    if (ShouldApplyGroupLogic(group))
        updates.emplace_back(fmt::format("{0}{1}/{2}", GIFT_CODE_USER_GROUP_SEGMENT, userId, group), Json(true));
    database_.Root().UpdateChildren(std::move(updates), [self = shared_from_this(), code](TaskResult written) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - self->start_;
        core::DLog::Log(fmt::format("Duration {0}", elapsed.count()));
        if (!written.Completed()) {
            core::DLog::LogWarning(fmt::format("The use of gift code '{0}' was not recorded: {1}", code, written.fault));
            // Reported directly: reaching the write means all three checks passed, so no failure
            // has been reported before.
            return self->result_(false, code, {}, kUnknownError);
        }
        std::vector<GiftCodeReward> rewards;
        {
            std::lock_guard lock(self->mutex_);
            rewards = self->config_.rewards;
        }
        self->result_(true, code, std::move(rewards), "");
    });
}

// Each code is handled on its own: one that fails does not stop the rest, and results may come in
// any order. Without a callback nothing is imported.
void GiftCodeOperation::Import(const GiftCodeFeed* feed, ImportResult result) {
    if (!result) return;
    if (feed == nullptr) return result(false, "", "giftCodeFeed is null");
    // Key and code are copied into the callback, so the feed need only live until this call
    // returns.
    for (const auto& [key, giftCode] : feed->giftCodes) {
        database_.GetReference(GIFT_CODE_CONFIG_SEGMENT + key)
            .GetValue([self = shared_from_this(), key = key, giftCode = giftCode, result](TaskResult read,
                                                                                       DataSnapshot snapshot) {
                if (!read.Completed()) return result(false, key, kUnknownError);
                // An existing record is left untouched, so importing a feed again does not reset
                // the use count.
                if (snapshot.Exists()) return result(false, key, kAlreadyExisted);
                const std::string record = GIFT_CODE_CONFIG_SEGMENT + key + "/";
                platform::cloud::Database::Updates updates;
                updates.emplace_back(record + GiftCodeConfigKeys::CODE, Json(key));
                updates.emplace_back(record + GiftCodeConfigKeys::GROUP, Json(giftCode.group));
                updates.emplace_back(record + GiftCodeConfigKeys::USAGE_COUNT, Json(giftCode.usageCount));
                updates.emplace_back(record + GiftCodeConfigKeys::EXPIRE_TIME_IN_SECONDS, Json(giftCode.expireTimeInSeconds));
                // Rewards become numbered children, such as rewards/0/itemType. An empty list
                // writes no node, which ReadConfig accepts.
                for (std::size_t i = 0; i < giftCode.rewards.size(); ++i) {
                    const std::string reward = fmt::format("{0}{1}/{2}/", record, GiftCodeConfigKeys::REWARDS, i);
                    updates.emplace_back(reward + RewardConfigKeys::ITEM_TYPE, Json(giftCode.rewards[i].itemType));
                    updates.emplace_back(reward + RewardConfigKeys::ITEM_ID, Json(giftCode.rewards[i].itemId));
                    updates.emplace_back(reward + RewardConfigKeys::QUANTITY, Json(giftCode.rewards[i].quantity));
                }
                // Sent in the same update as the record, because a redemption treats a missing
                // usage node as an error.
                updates.emplace_back(fmt::format("{0}{1}/{2}", GIFT_CODE_USAGE_SEGMENT, key, GiftCodeUsageKeys::COUNT),
                                     Json(0));
                self->database_.Root().UpdateChildren(std::move(updates), [key, result](TaskResult written) {
                    if (!written.Completed()) return result(false, key, kUnknownError);
                    result(true, key, "");
                });
            });
    }
}

}  // namespace features
