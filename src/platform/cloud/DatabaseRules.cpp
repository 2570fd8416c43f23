/*
 * Decides which paths of the database a user may read or write, from the shape of the path, who
 * asks and what is already stored. A path is split into segments and sorted into a kind, and that
 * kind's rule gives the answer; a path of no known kind is refused. Gift-code redemption is judged
 * apart, as one update whose entries must all agree. Nothing here reads the database itself:
 * stored values come in as arguments or through a callback.
 */
#include "platform/cloud/DatabaseRules.h"

#include <algorithm>
#include <vector>

#include "platform/json/Json.h"

namespace platform::cloud {
namespace {

constexpr std::string_view kCorpsesRoot = "corpses";
constexpr std::string_view kUsersRoot = "usersData";
constexpr std::string_view kCrashReportsRoot = "crashReports";
constexpr std::string_view kGiftCodeConfigRoot = "giftCodeConfig";
constexpr std::string_view kGiftCodeUsageRoot = "giftCodeUsage";
constexpr std::string_view kGiftCodeUserRoot = "giftCodeUser";
constexpr std::string_view kGiftCodeUserGroupRoot = "giftCodeUserGroup";

using Segments = std::vector<std::string_view>;

// The segments are views into the path, so its text must outlive them. An empty path gives no
// segments, which the callers treat as the root; "a//b" keeps an empty segment in the middle.
Segments PathSegments(std::string_view path) {
    Segments segments;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

// The corpse id a write at the path names, or empty for any other path.
std::string_view CorpseIdOf(const Segments& segments) {
    if (segments.empty() || segments[0] != kCorpsesRoot) return {};
    // The id is the last segment in both layouts, one level deeper in the list by node. The
    // lengths must match exactly, so neither a whole list nor a field inside a corpse names an id.
    if (segments.size() == 3 && segments[1] == "corpseList") return segments[2];
    if (segments.size() == 4 && segments[1] == "corpseListOfNode") return segments[3];
    return {};
}

// Covers everything below the configuration places too, as only the leading segments are compared.
bool IsConfiguration(const Segments& segments) {
    if (segments.empty()) return false;
    if (segments[0] == "config" || segments[0] == kGiftCodeConfigRoot) return true;
    return segments.size() >= 2 && (segments[0] == "arena" || segments[0] == "raid") && segments[1] == "config";
}

// Whether the path is the signed-in user's record or below it.
bool IsOwnRecord(const Segments& segments, const DatabaseIdentity& who) {
    // The test for an empty id matters: without it, a signed-out user would match a path whose
    // second segment is empty.
    return !who.userId.empty() && segments.size() >= 2 && segments[0] == kUsersRoot && segments[1] == who.userId;
}

bool MayWriteCorpse(std::string_view id, bool exists, bool removes, const DatabaseRules& rules) {
    const std::string& device = rules.writerDeviceId;
    if (!rules.corpsesUpload || exists || removes || device.empty()) return false;
    // The id must be the device id, an underscore and at least one more character. For device
    // "ab12", "ab12_7" passes, "ab12_" is too short, and "ab123_7" fails because its fifth
    // character is '3'. The length test comes first, so the index stays inside the id.
    return id.size() > device.size() + 1 && id.substr(0, device.size()) == device && id[device.size()] == '_';
}

// What an arena or raid path holds for a character id.
enum class CharacterRecord { None, Snapshot, ClaimFlag, Milestones, KillCount };

// The number of segments must match exactly, so a path deeper inside a record is None and gets no
// rights from the record's rule. For every kind but KillCount the last segment is the character
// id.
CharacterRecord CharacterRecordOf(const Segments& s) {
    if (s.empty() || (s[0] != "arena" && s[0] != "raid")) return CharacterRecord::None;
    if (s.size() == 4 && s[1] == kUsersRoot && s[2] == "mainCharactersData") return CharacterRecord::Snapshot;
    if (s[0] == "arena" && s.size() == 6 && s[1] == "seasonal" && s[2] == "seasons" && s[4] == "usersWhoClaimRewardStatus")
        return CharacterRecord::ClaimFlag;
    if (s[0] == "raid" && s.size() == 6 && s[1] == "seasons") {
        if (s[4] == "usersWhoClaimRewardStatus") return CharacterRecord::ClaimFlag;
        if (s[4] == "usersClaimGlobalRewardStatus") return CharacterRecord::Milestones;
        if (s[4] == "globalProgress" && s[5] == "bk") return CharacterRecord::KillCount;
    }
    return CharacterRecord::None;
}

// The ids of a milestone list's text ("1,2,5"); pieces that are no number are skipped.
std::vector<std::string> MilestoneIds(const json::Json* value) {
    std::vector<std::string> ids;
    if (value == nullptr || !value->is_string()) return ids;
    std::string_view text = value->get_ref<const std::string&>();
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view id = text.substr(0, comma);
        if (!id.empty()) ids.emplace_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

// Needs a signed-in user and, when the character already has an owner, that same user. An empty
// owner lets any signed-in user through to the rule of the record's kind.
bool MayWriteCharacterRecord(CharacterRecord record, bool exists, bool removes, const DatabaseIdentity& who, const WriteFacts& facts) {
    if (record == CharacterRecord::KillCount || who.userId.empty()) return false;
    if (!facts.owner.empty() && facts.owner != who.userId) return false;
    switch (record) {
        case CharacterRecord::Snapshot: return true;
        case CharacterRecord::ClaimFlag:
            // A claim flag can be written once, as true; it can be neither changed nor removed
            // afterwards.
            return !exists && !removes && facts.value != nullptr && facts.value->is_boolean() && facts.value->get<bool>();
        case CharacterRecord::Milestones: {
            if (removes) return false;
            const std::vector<std::string> written = MilestoneIds(facts.value);
            // Milestones may be added but not lost: with "1,2" stored, "1,2,5" passes and "1,5" is
            // refused because 2 is missing. Nothing stored gives an empty list, which any written
            // value satisfies.
            for (const std::string& id : MilestoneIds(facts.stored))
                if (std::find(written.begin(), written.end(), id) == written.end()) return false;
            return true;
        }
        default: return false;
    }
}

bool IsTrue(const json::Json& value) { return value.is_boolean() && value.get<bool>(); }

// A missing key, a value that is not an integer and a parent that is not an object all give
// nullopt, so callers need a single test.
std::optional<int64_t> IntegerAt(const json::Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
}

}  // namespace

bool DatabaseRules::IsGiftCodeUsage(std::string_view path) {
    const Segments segments = PathSegments(path);
    return !segments.empty() && (segments[0] == kGiftCodeUsageRoot || segments[0] == kGiftCodeUserRoot ||
                                 segments[0] == kGiftCodeUserGroupRoot);
}

// Accepts an update only if it is exactly one redemption: the code's count raised by one, plus a
// true flag at each place that records the use. Code and user are taken from the update's own
// paths, then every expected path is rebuilt from them and looked up, so entries naming different
// codes or users cannot pass.
bool DatabaseRules::MayRedeemGiftCode(const std::vector<std::pair<std::string, json::Json>>& update,
                                      int64_t nowSeconds, const StoredValue& stored) {
    if (update.size() < 3 || update.size() > 4) return false;
    // The code and the user every path must agree on, from the count's path
    // and the usage flag's.
    std::string code, user;
    const json::Json* count = nullptr;
    for (const auto& [path, value] : update) {
        const Segments s = PathSegments(path);
        if (s.size() == 3 && s[0] == kGiftCodeUsageRoot && s[2] == "count") {
            code = std::string(s[1]);
            count = &value;
        }
    }
    for (const auto& [path, value] : update) {
        const Segments s = PathSegments(path);
        if (s.size() == 3 && s[0] == kGiftCodeUsageRoot && s[2] != "count") user = std::string(s[2]);
    }
    if (code.empty() || user.empty() || count == nullptr || !count->is_number_integer()) return false;
    const std::optional<json::Json> config = stored(std::string(kGiftCodeConfigRoot) + "/" + code);
    if (!config) return false;
    const auto usageCount = IntegerAt(*config, "usageCount");
    const auto group = IntegerAt(*config, "group");
    const auto expiry = IntegerAt(*config, "expireTimeInSeconds");
    const std::optional<json::Json> usage = stored(std::string(kGiftCodeUsageRoot) + "/" + code);
    const auto storedCount = usage ? IntegerAt(*usage, "count") : std::nullopt;
    // The expiry second itself still counts as valid; the code is refused from the next second on.
    if (!usageCount || !group || !expiry || !storedCount || *expiry < nowSeconds) return false;
    const int64_t before = storedCount.value_or(0);
    // With a usageCount of 5 and 4 stored, writing 5 passes; with 5 stored, nothing does.
    // Demanding exactly one more also refuses an update worked out from an outdated count.
    if (count->get<int64_t>() != before + 1 || before >= *usageCount) return false;
    std::vector<std::string> flags = {std::string(kGiftCodeUsageRoot) + "/" + code + "/" + user,
                                      std::string(kGiftCodeUserRoot) + "/" + user + "/" + code};
    // A negative group means the code belongs to none, so the update has three entries; otherwise
    // the group's flag makes a fourth.
    if (*group >= 0) flags.push_back(std::string(kGiftCodeUserGroupRoot) + "/" + user + "/" + std::to_string(*group));
    // The count and the flags are all different paths, so equal sizes together with finding every
    // flag below leave no room for an extra entry.
    if (update.size() != flags.size() + 1) return false;
    for (const std::string& flag : flags) {
        const auto written = std::find_if(update.begin(), update.end(), [&](const auto& entry) { return entry.first == flag; });
        // Any value already stored at a flag refuses the update, so a user redeems a code once,
        // and one code of each group.
        if (written == update.end() || !IsTrue(written->second) || stored(flag)) return false;
    }
    return true;
}

std::optional<std::string> DatabaseRules::OwnedCharacterId(std::string_view path) {
    const Segments segments = PathSegments(path);
    const CharacterRecord record = CharacterRecordOf(segments);
    // The kill count is left out because its path ends in "bk", not in a character id.
    if (record == CharacterRecord::None || record == CharacterRecord::KillCount) return std::nullopt;
    return std::string(segments.back());
}

bool DatabaseRules::MayRead(std::string_view path, const DatabaseIdentity& who) const {
    const Segments segments = PathSegments(path);
    if (segments.empty()) return false;
    // Snapshots need a signed-in user, while the other character records can be read without one.
    // None leaves the switch for the tests by root below.
    switch (CharacterRecordOf(segments)) {
        case CharacterRecord::Snapshot: return !who.userId.empty();
        case CharacterRecord::None: break;
        default: return true;
    }
    return segments[0] == kCorpsesRoot || IsConfiguration(segments) || IsGiftCodeUsage(path) ||
           IsOwnRecord(segments, who);
}

// The first kind that matches gives the final answer, with no later branch to fall back on. Being
// an operator therefore helps only with configuration and gift-code paths, not with corpses,
// character records or another user's data.
bool DatabaseRules::MayWrite(std::string_view path, bool exists, bool removes, const DatabaseIdentity& who,
                             const WriteFacts& facts) const {
    const Segments segments = PathSegments(path);
    if (segments.empty()) return false;
    if (const CharacterRecord record = CharacterRecordOf(segments); record != CharacterRecord::None)
        return MayWriteCharacterRecord(record, exists, removes, who, facts);
    if (segments[0] == kCorpsesRoot) {
        const std::string_view id = CorpseIdOf(segments);
        return !id.empty() && MayWriteCorpse(id, exists, removes, *this);
    }
    if (IsConfiguration(segments) || IsGiftCodeUsage(path)) return who.isOperator;
    // The owner may write the whole record or one of two named fields; any other path below the
    // record is refused, even to its owner.
    if (IsOwnRecord(segments, who))
        return segments.size() == 2 ||
               (segments.size() == 3 && (segments[2] == kLastTimeLoaded || segments[2] == kTodayLoadAvailable));
    // Reports can be added by a signed-in user but not replaced or removed, and only as a whole,
    // directly below the root.
    if (segments[0] == kCrashReportsRoot) return segments.size() == 2 && !who.userId.empty() && !exists && !removes;
    return false;
}

}  // namespace platform::cloud
