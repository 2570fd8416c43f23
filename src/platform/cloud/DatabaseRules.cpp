#include "platform/cloud/DatabaseRules.h"

#include <algorithm>
#include <vector>

#include "platform/json/Json.h"

namespace platform::cloud {
namespace {

constexpr std::string_view kCorpsesRoot = "corpses";
constexpr std::string_view kUsersRoot = "usersData";
constexpr std::string_view kCrashReportsRoot = "crashReports";

using Segments = std::vector<std::string_view>;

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
    if (segments.size() == 3 && segments[1] == "corpseList") return segments[2];
    if (segments.size() == 4 && segments[1] == "corpseListOfNode") return segments[3];
    return {};
}

bool IsConfiguration(const Segments& segments) {
    if (segments.empty()) return false;
    if (segments[0] == "config" || segments[0] == "giftCodeConfig") return true;
    return segments.size() >= 2 && (segments[0] == "arena" || segments[0] == "raid") && segments[1] == "config";
}

// Whether the path is the signed-in user's record or below it.
bool IsOwnRecord(const Segments& segments, const DatabaseIdentity& who) {
    return !who.userId.empty() && segments.size() >= 2 && segments[0] == kUsersRoot && segments[1] == who.userId;
}

bool MayWriteCorpse(std::string_view id, bool exists, bool removes, const DatabaseRules& rules) {
    const std::string& device = rules.writerDeviceId;
    if (!rules.corpsesUpload || exists || removes || device.empty()) return false;
    return id.size() > device.size() + 1 && id.substr(0, device.size()) == device && id[device.size()] == '_';
}

// What an arena or raid path holds for a character id.
enum class CharacterRecord { None, Snapshot, ClaimFlag, Milestones, KillCount };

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

bool MayWriteCharacterRecord(CharacterRecord record, bool exists, bool removes, const DatabaseIdentity& who, const WriteFacts& facts) {
    if (record == CharacterRecord::KillCount || who.userId.empty()) return false;
    if (!facts.owner.empty() && facts.owner != who.userId) return false;
    switch (record) {
        case CharacterRecord::Snapshot: return true;
        case CharacterRecord::ClaimFlag:
            return !exists && !removes && facts.value != nullptr && facts.value->is_boolean() && facts.value->get<bool>();
        case CharacterRecord::Milestones: {
            if (removes) return false;
            const std::vector<std::string> written = MilestoneIds(facts.value);
            for (const std::string& id : MilestoneIds(facts.stored))
                if (std::find(written.begin(), written.end(), id) == written.end()) return false;
            return true;
        }
        default: return false;
    }
}

}  // namespace

std::optional<std::string> DatabaseRules::OwnedCharacterId(std::string_view path) {
    const Segments segments = PathSegments(path);
    const CharacterRecord record = CharacterRecordOf(segments);
    if (record == CharacterRecord::None || record == CharacterRecord::KillCount) return std::nullopt;
    return std::string(segments.back());
}

bool DatabaseRules::MayRead(std::string_view path, const DatabaseIdentity& who) const {
    const Segments segments = PathSegments(path);
    if (segments.empty()) return false;
    switch (CharacterRecordOf(segments)) {
        case CharacterRecord::Snapshot: return !who.userId.empty();
        case CharacterRecord::None: break;
        default: return true;
    }
    return segments[0] == kCorpsesRoot || IsConfiguration(segments) || IsOwnRecord(segments, who);
}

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
    if (IsConfiguration(segments)) return who.isOperator;
    if (IsOwnRecord(segments, who))
        return segments.size() == 2 ||
               (segments.size() == 3 && (segments[2] == kLastTimeLoaded || segments[2] == kTodayLoadAvailable));
    if (segments[0] == kCrashReportsRoot) return segments.size() == 2 && !who.userId.empty() && !exists && !removes;
    return false;
}

}  // namespace platform::cloud
