/*
 * Fetches a user's record, or one integer of it, and reports the outcome through a callback. For a
 * whole record the text goes through Correct, which repairs heroes that do not parse, then through
 * parsing, removal of the key postfix and expansion, in that order. The repair helpers edit the
 * JSON tree in place and throw on values they cannot read; Load catches what escapes from Decode
 * and turns it into a message. The operation itself keeps no state between requests.
 */
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <limits>
#include <utility>

#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CompressorUtils.h"
#include "userdata/cloud/UserDataDecompressOperation.h"
#include "userdata/records/QuestRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace userdata::cloud {

namespace {

using platform::cloud::DataSnapshot;
using platform::cloud::TaskResult;
using platform::cloud::TaskStatus;
using platform::json::Json;
using ErrorCode = CirrusUserDataLoadingOperation::ErrorCode;

// The member at the path of names below `node`, or null when a step is
// missing or not an object.
Json* MemberAt(Json& node, std::initializer_list<const char*> path) {
    // The result points into the tree, so assigning through it changes the hero itself. An empty
    // path would give `node` back.
    Json* at = &node;
    for (const char* name : path) {
        if (!at->is_object()) return nullptr;
        const auto found = at->find(name);
        if (found == at->end()) return nullptr;
        at = &*found;
    }
    return at;
}

// The element's member as an integer; a missing member or one of another
// form is a repair value of the wrong form.
const Json& ElementMember(const Json& element, const char* name, const char* list) {
    // `list` only names the place in the error text; it plays no part in the lookup.
    if (!element.is_object()) throw core::FormatError(fmt::format("An element of '{0}' is not an object", list));
    const auto found = element.find(name);
    if (found == element.end()) throw core::FormatError(fmt::format("An element of '{0}' has no '{1}'", list, name));
    return *found;
}

int32_t AsInt(const Json& value, const char* name) {
    if (value.is_number_integer()) {
        // The range is checked on 64 bits, so 3000000000 is refused rather than cut down to a
        // wrong id.
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(number);
    }
    throw core::FormatError(fmt::format("'{0}' is not a 32-bit integer", name));
}

bool AsBool(const Json& value, const char* name) {
    // Strict on purpose of the form: 0, 1 and "true" are refused, not converted.
    if (!value.is_boolean()) throw core::FormatError(fmt::format("'{0}' is not a boolean", name));
    return value.get<bool>();
}

// The text of a value as the repair reads it: a text as it is, a number in
// decimal.
std::string AsText(const Json& value, const char* name) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    throw core::FormatError(fmt::format("'{0}' is neither a text nor an integer", name));
}

// Decode later strips the last character of the map keys, so repaired maps must carry the postfix
// too; a bare "12" would come out as "1".
std::string CloudKey(int64_t id) { return std::to_string(id) + std::string(kDictionaryKeyPostfix); }

// Replaces an array at the member by the map that `convert` builds from its
// elements, as the cloud document holds the map (type-hinted, keys postfixed).
template <typename V, typename Convert>
void ConvertArray(Json& hero, std::initializer_list<const char*> path, const char* list, Convert convert) {
    Json* member = MemberAt(hero, path);
    // A missing member or one that is already a map is left alone, so a hero that mixes old and
    // current forms keeps its current parts.
    if (member == nullptr || !member->is_array()) return;
    // The new map is completed before the member is overwritten, because the loop is still reading
    // the old array. If an element throws, this member keeps its array.
    platform::json::OrderedMap<V> map;
    int64_t position = 0;
    for (const Json& element : *member) {
        ++position;
        auto [key, value] = convert(element, position, list);
        map.Set(key, std::move(value));
    }
    *member = platform::json::Parse(CompressorUtils::ToJson(map));
}

// Replaces an array at the member by `empty`, the member's empty value.
void EmptyArray(Json& hero, std::initializer_list<const char*> path, const Json& empty = Json::object()) {
    Json* member = MemberAt(hero, path);
    if (member != nullptr && member->is_array()) *member = empty;
}

// Edits one hero in place, member by member. A throw part way leaves the earlier members already
// changed, which does no harm because Correct then gives up the whole tree.
void RepairHero(Json& hero) {
    if (!hero.is_object()) throw core::FormatError("A hero of 'MainCharacterCollectDatas' is not an object");
    // Each of these maps can sit in three places: the hero's own skill data and the PvE and PvP
    // presets. Whatever an array held there is dropped, while a member in map form is kept.
    for (const char* skillMap : {"activeSkillRuneData", "signatureSkillLevelDatas", "passiveSkillLevelDatas"}) {
        EmptyArray(hero, {"characterSkillData", skillMap});
        EmptyArray(hero, {"pvePresetData", "skillEquippedData", skillMap});
        EmptyArray(hero, {"pvpPresetData", "skillEquippedData", skillMap});
    }
    // The invasion's last interaction is a time in seconds in the current
    // record, so an old array becomes 0 (never interacted), not an object
    // that would fail the whole load.
    EmptyArray(hero, {"demonInvasionData", "lastTimeInteract"}, Json(0));

    ConvertArray<NodeProgress>(hero, {"worldMapData", "nodeDict"}, "nodeDict", [](const Json& element, int64_t, const char* list) {
        NodeProgress node;
        node.nodeId = AsInt(ElementMember(element, "nodeId", list), "nodeId");
        // AsText lets a status stored as a text and one stored as an integer reach the same strict
        // parser.
        node.status = helpers::EnumParseUtils::ParseStrict<NodeStatus>(AsText(ElementMember(element, "status", list), "status"));
        // The node's own id becomes the key, so the order of the array does not matter for it:
        // node 12 is keyed "12" plus the postfix.
        return std::pair{CloudKey(node.nodeId), std::move(node)};
    });
    ConvertArray<DailyQuestStatus>(hero, {"doravRequestEventData", "questStatuses"}, "questStatuses",
                                   [](const Json& element, int64_t, const char* list) {
                                       DailyQuestStatus quest;
                                       quest.questId = AsInt(ElementMember(element, "questId", list), "questId");
                                       quest.isUnlock = AsBool(ElementMember(element, "isUnlock", list), "isUnlock");
                                       quest.isClaimed = AsBool(ElementMember(element, "isClaimed", list), "isClaimed");
                                       return std::pair{CloudKey(quest.questId), quest};
                                   });
    // These elements are bare integers without an id, so their position, counted from 1, becomes
    // the key: [5, 8] turns into 1 -> 5 and 2 -> 8, each key with the postfix.
    for (const char* event : {"moreThanCrystalEventData", "moreThanSoulEventData"}) {
        ConvertArray<int32_t>(hero, {event, "rewardClaimed"}, "rewardClaimed", [](const Json& element, int64_t position, const char*) {
            return std::pair{CloudKey(position), AsInt(element, "rewardClaimed")};
        });
    }
}

}  // namespace

std::string CirrusUserDataLoadingOperation::Correct(const std::string& rawJsonValue) {
    Json tree = platform::json::Parse(rawJsonValue);
    if (!tree.is_object()) throw core::FormatError("A cloud record is not an object");
    const auto heroes = tree.find("MainCharacterCollectDatas");
    // A record without a hero list is valid and has nothing to repair.
    if (heroes == tree.end()) return platform::json::Dump(tree, true);
    if (!heroes->is_array()) throw core::FormatError("'MainCharacterCollectDatas' is not an array");
    for (Json& hero : *heroes) {
        try {
            // A trial parse whose result is thrown away: only an exception marks the hero for
            // repair, so heroes that read well are never altered.
            platform::json::FromJson<MainCharacterData>(hero);
            continue;
        } catch (const std::exception& error) {
            core::DLog::LogError(error.what());
        }
        // Runs outside the try, so a hero that cannot be repaired makes Correct throw and fails
        // the whole record. The repaired hero is not parsed again here; that is left to Decode.
        RepairHero(hero);
    }
    return platform::json::Dump(tree, true);
}

std::unique_ptr<UserData> CirrusUserDataLoadingOperation::Decode(const std::string& rawJson,
                                                                 const platform::cloud::RemoteConfig& remoteConfig) {
    // The repair has to come before this parse, since a hero in an older layout would make the
    // parse of the entire account fail.
    auto account = std::make_unique<UserData>(CompressorUtils::FromJson<UserData>(Correct(rawJson)));
    // Done before the expansion, which therefore sees plain keys. It stands outside the try below,
    // so a failure here fails the decoding instead of being logged.
    RemovePostfixFromDictionaryKeys(account.get());
    try {
        UserDataDecompressOperation(remoteConfig).Decompress(*account);
    } catch (const std::exception& error) {
        core::DLog::LogError(std::string("Decompress Error: ") + error.what());
    }
    return account;
}

void CirrusUserDataLoadingOperation::Load(std::string_view userId, Callback callback) const {
    const auto path = UserRecordPath(userId);
    // `userId` is a view and is used only before the request starts; the handler below does not
    // capture it, so the caller's text need not live until the answer.
    if (!path) return callback(false, InvalidPathMessage(userId), ErrorCode::Unknown, nullptr);
    // That a load happened, never whose: the id is player data.
    core::DLog::Log("Loading the account from the cloud");
    defaultInstance_.GetReference(*path).GetValue([this, callback = std::move(callback)](TaskResult result, DataSnapshot snapshot) {
        // Every status but Completed ends here with false and a null account, so the snapshot is
        // looked at only after a completed request.
        switch (result.status) {
            case TaskStatus::Cancelled:
                core::DLog::Log("Cancel");
                return callback(false, "Canceled", ErrorCode::Unknown, nullptr);
            case TaskStatus::Faulted:
                core::DLog::Log("Faulted");
                return callback(false, FaultedMessage(result, true), ErrorCode::Unknown, nullptr);
            case TaskStatus::Completed: break;
            default:
                core::DLog::Log("unComplete");
                return callback(false, "Incompleted", ErrorCode::Unknown, nullptr);
        }
        // A user without a record is a completed request, not a failure. Callers must look at the
        // code as well as the flag, since true can come with a null account.
        if (!snapshot.Exists()) {
            core::DLog::Log("no data");
            return callback(true, "no data", ErrorCode::NotExistedData, nullptr);
        }
        std::unique_ptr<UserData> account;
        // Only the decoding is inside the try. With the final callback in it, an exception thrown
        // by the callback would be taken for a decoding error and the callback would run a second
        // time.
        try {
            account = Decode(snapshot.GetRawJsonValue(), remoteConfig_);
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
            // The flag stays true because the request did complete; the code Unknown and the null
            // account tell that the record could not be used.
            return callback(true, error.what(), ErrorCode::Unknown, nullptr);
        }
        callback(true, "", ErrorCode::Ok, std::move(account));
    });
}

void CirrusUserDataLoadingOperation::LoadInt(std::string_view userId, std::string_view path, IntCallback callback) const {
    const auto memberPath = UserIntegerPath(userId, path);
    if (!memberPath) return callback(false, InvalidPathMessage(userId, path), ErrorCode::Unknown, 0);
    // Captures the callback alone, as decoding an integer needs nothing from the operation.
    defaultInstance_.GetReference(*memberPath).GetValue([callback = std::move(callback)](TaskResult result, DataSnapshot snapshot) {
        switch (result.status) {
            case TaskStatus::Cancelled: return callback(false, "Canceled", ErrorCode::Unknown, 0);
            case TaskStatus::Faulted: return callback(false, FaultedMessage(result, true), ErrorCode::Unknown, 0);
            case TaskStatus::Completed: break;
            default: return callback(false, "Incompleted", ErrorCode::Unknown, 0);
        }
        // The 0 is a filler here; only the code tells it from a stored 0.
        if (!snapshot.Exists()) return callback(true, "No data", ErrorCode::NotExistedData, 0);
        const Json value = snapshot.Value();
        // The form is tested first because the 64-bit reads after it need an integer. A text or
        // 3000000000 is answered with Unknown and 0, not with a shortened number.
        if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            value.get<int64_t>() > std::numeric_limits<int32_t>::max())
            return callback(true, "The stored value is not a 32-bit integer", ErrorCode::Unknown, 0);
        callback(true, "", ErrorCode::Ok, static_cast<int32_t>(value.get<int64_t>()));
    });
}

}  // namespace userdata::cloud
