/*
 * Stores the duel records as JSON text inside a small binary envelope. Saving runs ToText, then
 * Wrap, then an atomic write; loading runs the size check, Unwrap and FromText in turn. Each
 * reader mirrors its writer, so a change to a key, a tag or the field order has to be made on both
 * sides. The parsing helpers throw platform::Error on the first bad value, and Load turns such a
 * failure into an empty set of records after moving the file aside.
 */
#include "features/arena/ArenaRecordFile.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/Error.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

using platform::json::Json;

// Each tag byte opens one part of the envelope: the header, the string with the JSON text, and the
// end mark.
constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kStringRecord = 0x06;
constexpr uint8_t kEndRecord = 0x0B;
// Root id 1, header id -1, version 1.0.
constexpr int32_t kHeaderFields[] = {1, -1, 1, 0};
constexpr int32_t kStringObjectId = 1;
// One tag byte and four 32-bit fields make 17 bytes.
constexpr std::size_t kHeaderBytes = 1 + 4 * sizeof(int32_t);

void PutInt32(std::string& out, int32_t value) {
    // The value is shifted as unsigned so that negative numbers have defined bits. The lowest byte
    // goes first: 1 is written as 01 00 00 00 and -1 as FF FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Reads four bytes from the given position without a bounds check, so the caller must have made
// sure of the size. The inner cast to uint8_t keeps a byte of 0x80 or more from being
// sign-extended into the higher bits.
int32_t Int32At(std::string_view bytes, std::size_t at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(bits);
}

// What a member must be; throws naming it otherwise.
const Json& Member(const Json& object, const char* key, bool (Json::*is)() const noexcept, const char* what) {
    const auto found = object.find(key);
    // A missing key and a value of the wrong type give the same error. The type test is passed as
    // a pointer to one of Json's own is_ methods.
    if (found == object.end() || !((*found).*is)()) throw platform::Error(fmt::format("'{0}' must be {1}", key, what));
    return *found;
}

int32_t Int32Member(const Json& object, const char* key) {
    const Json& value = Member(object, key, &Json::is_number_integer, "a whole number");
    const int64_t number = value.get<int64_t>();
    // The range is checked on the 64-bit number, since after the narrowing cast a value too large
    // could no longer be told from a valid one.
    if (number < INT32_MIN || number > INT32_MAX) throw platform::Error(fmt::format("'{0}' is out of range", key));
    return static_cast<int32_t>(number);
}

// Both bounds are inclusive. A division read with bounds 1 and 5 accepts 1 to 5, while 0 or 6
// throws before the cast could make an enum value without a name.
template <class Enum>
Enum EnumMember(const Json& object, const char* key, int32_t lowest, int32_t highest) {
    const int32_t value = Int32Member(object, key);
    if (value < lowest || value > highest) throw platform::Error(fmt::format("'{0}' names no value", key));
    return static_cast<Enum>(value);
}

Json ResultJson(const dungeon::ArenaResultData& result) {
    // Enums are stored as their numbers, so renumbering them would change the meaning of files
    // already saved. ResultOf reads the same eight keys.
    return Json{{"TierBefore", static_cast<int32_t>(result.TierBefore)},
                {"DivisionBefore", static_cast<int32_t>(result.DivisionBefore)},
                {"starBefore", result.starBefore},
                {"starChanged", result.starChanged},
                {"TierAfter", static_cast<int32_t>(result.TierAfter)},
                {"DivisionAfter", static_cast<int32_t>(result.DivisionAfter)},
                {"rankAfter", result.rankAfter},
                {"battleTime", result.battleTime}};
}

dungeon::ArenaResultData ResultOf(const Json& json) {
    if (!json.is_object()) throw platform::Error("'arenaResultData' must be an object");
    dungeon::ArenaResultData result;
    result.TierBefore = EnumMember<userdata::ArenaTier>(json, "TierBefore", -1, 5);
    result.DivisionBefore = EnumMember<userdata::ArenaDivision>(json, "DivisionBefore", 1, 5);
    result.starBefore = Int32Member(json, "starBefore");
    result.starChanged = Int32Member(json, "starChanged");
    result.TierAfter = EnumMember<userdata::ArenaTier>(json, "TierAfter", -1, 5);
    result.DivisionAfter = EnumMember<userdata::ArenaDivision>(json, "DivisionAfter", 1, 5);
    result.rankAfter = Int32Member(json, "rankAfter");
    result.battleTime = Int32Member(json, "battleTime");
    return result;
}

}  // namespace

std::string ArenaRecordFile::Wrap(std::string_view text) {
    std::string out;
    // The 5 is the longest length prefix that Unwrap accepts; a shorter one just leaves a little
    // of the reserved space unused.
    out.reserve(kHeaderBytes + 1 + 4 + 5 + text.size() + 1);
    out.push_back(static_cast<char>(kHeaderRecord));
    for (const int32_t field : kHeaderFields) PutInt32(out, field);
    out.push_back(static_cast<char>(kStringRecord));
    PutInt32(out, kStringObjectId);
    // Writes the length in groups of seven bits, lowest first, with the high bit set on each group
    // that has another after it. A length of 300 gives 0xAC and then 0x02, and an empty text still
    // gets one zero byte.
    for (std::size_t length = text.size();; length >>= 7) {
        const auto group = static_cast<uint8_t>(length & 0x7F);
        if (length < 0x80) {
            out.push_back(static_cast<char>(group));
            break;
        }
        out.push_back(static_cast<char>(group | 0x80));
    }
    out.append(text);
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

// Checks the envelope from front to back and returns the text inside, or nullopt with the reason
// in why. It leaves why untouched on success.
std::optional<std::string> ArenaRecordFile::Unwrap(std::string_view bytes, std::string& why) {
    // The shortest possible file is 17 + 1 + 4 + 1 + 1 = 24 bytes, an envelope around an empty
    // text. Checking this first keeps the fixed-position reads below inside the buffer.
    if (bytes.size() < kHeaderBytes + 1 + 4 + 1 + 1 || static_cast<uint8_t>(bytes[0]) != kHeaderRecord) {
        why = "no header record";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::size(kHeaderFields); ++i) {
        if (Int32At(bytes, 1 + 4 * i) != kHeaderFields[i]) {
            why = "a header record of another stream";
            return std::nullopt;
        }
    }
    std::size_t at = kHeaderBytes;
    if (static_cast<uint8_t>(bytes[at]) != kStringRecord || Int32At(bytes, at + 1) != kStringObjectId) {
        why = "no string record";
        return std::nullopt;
    }
    // Steps over the string's tag byte and its four-byte id to the length prefix.
    at += 5;
    // At most five groups of seven bits: a 32-bit length.
    uint64_t length = 0;
    for (int group = 0;; ++group) {
        // Stops a prefix that runs past five groups or past the end of the file, before the next
        // byte is read.
        if (group == 5 || at >= bytes.size()) {
            why = "a damaged length prefix";
            return std::nullopt;
        }
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        // Reverses the grouping in Wrap: 0xAC gives 44 and 0x02 gives 2 << 7 = 256, together 300.
        // Five groups can hold 35 bits, hence the 64-bit length.
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    // The first comparison keeps the unsigned subtraction in the second from wrapping around.
    // After the text exactly one byte must remain: with 5 bytes of text in a file of 29, the text
    // starts at 23 and 29 - 23 - 5 = 1.
    if (length > bytes.size() - at || bytes.size() - at - length != 1) {
        why = fmt::format("a string of {0} bytes in a file of {1}", length, bytes.size());
        return std::nullopt;
    }
    if (static_cast<uint8_t>(bytes[at + length]) != kEndRecord) {
        why = "no end record";
        return std::nullopt;
    }
    return std::string(bytes.substr(at, length));
}

std::string ArenaRecordFile::ToText(const RecordCacheData& records) const {
    // A hero's snapshot is parsed before it is inserted, so that it nests as a JSON object and not
    // as a quoted string. A null hero becomes a JSON null, which FromText reads back as a null
    // pointer.
    const auto snapshot = [this](const std::shared_ptr<const userdata::MainCharacterData>& hero) -> Json {
        return hero ? platform::json::Parse(storage_.Snapshot(*hero)) : Json(nullptr);
    };
    const auto rowJson = [&](const ArenaLeaderboardRowData& row) {
        Json replay = nullptr;
        if (const auto& data = row.ArenaReplayData) {
            Json inputs = Json::object();
            for (const auto& [role, list] : data->inputs) inputs[role] = platform::json::ToJson(list);
            // SelectArenaRuneParameter is always written as null, and FromText does not read it.
            replay = Json{{"inputs", std::move(inputs)},
                          {"mainCharacterData", snapshot(data->mainCharacterData)},
                          {"opponentData", snapshot(data->opponentData)},
                          {"arenaResultData", ResultJson(data->arenaResultData)},
                          {"SelectArenaRuneParameter", nullptr},
                          {"randomSeed", data->randomSeed}};
        }
        return Json{{"userId", row.userId},           {"rank", row.rank},   {"displayName", row.displayName},
                    {"level", row.level},             {"power", row.power}, {"stars", row.stars},
                    {"characterId", row.characterId}, {"isWin", row.isWin}, {"ArenaReplayData", std::move(replay)},
                    {"countryCode", row.countryCode}};
    };
    Json recordDict = Json::object();
    for (const auto& [id, rows] : records.recordDict) {
        Json list = Json::array();
        for (const ArenaLeaderboardRowData& row : rows) list.push_back(rowJson(row));
        recordDict[id] = std::move(list);
    }
    Json opponents = Json::object();
    for (const auto& [id, info] : records.lastOpponentInfos) {
        // An entry without an opponent is written as null so that its hero's key survives saving
        // and loading.
        if (!info) {
            opponents[id] = nullptr;
            continue;
        }
        const ArenaOpponentInfo& opponent = info->ArenaOpponentInfo;
        opponents[id] = Json{{"ArenaOpponentInfo",
                              Json{{"opponentId", opponent.opponentId},
                                   {"MainCharacterData", snapshot(opponent.MainCharacterData)},
                                   {"UserSeasonProgress", platform::json::ToJson(opponent.UserSeasonProgress)},
                                   {"rank", opponent.rank}}},
                             {"duelId", info->duelId}};
    }
    return platform::json::Dump(Json{{"recordDict", std::move(recordDict)}, {"lastOpponentInfos", std::move(opponents)}});
}

// Rebuilds the records from the JSON text and gives either all of them or an exception, never a
// partial result. Keys that it does not ask for are ignored.
RecordCacheData ArenaRecordFile::FromText(std::string_view text) const {
    const Json root = platform::json::Parse(text);
    if (!root.is_object()) throw platform::Error("the records are not an object");
    const auto hero = [this](const Json& object, const char* key) -> std::shared_ptr<const userdata::MainCharacterData> {
        const auto found = object.find(key);
        // An absent hero is allowed and gives null; only a hero that is present but cannot be
        // rebuilt makes the whole file fail.
        if (found == object.end() || found->is_null()) return nullptr;
        if (!found->is_object()) throw platform::Error(fmt::format("'{0}' must be a hero", key));
        std::string why;
        auto rebuilt = MainCharacterDataStorage::Rebuild(storage_.Services(), platform::json::Dump(*found), why);
        if (!rebuilt) throw platform::Error(fmt::format("'{0}' is refused: {1}", key, why));
        return rebuilt;
    };
    const auto textMember = [](const Json& object, const char* key) {
        return Member(object, key, &Json::is_string, "a text").get<std::string>();
    };
    RecordCacheData records;
    for (const auto& [id, rows] : Member(root, "recordDict", &Json::is_object, "an object").items()) {
        if (!rows.is_array()) throw platform::Error("a hero's records must be a list");
        // The list is measured before any of its rows is parsed, as a row with a replay may mean
        // rebuilding two heroes.
        if (rows.size() > RecordCacheData::kMaxRecordsPerHero) throw platform::Error("a hero holds more than five records");
        // The entry is created before the rows are read, so a hero with an empty list keeps its
        // place.
        std::vector<ArenaLeaderboardRowData>& list = records.recordDict[id];
        for (const Json& json : rows) {
            if (!json.is_object()) throw platform::Error("a record must be an object");
            ArenaLeaderboardRowData row;
            row.userId = textMember(json, "userId");
            row.rank = Int32Member(json, "rank");
            row.displayName = textMember(json, "displayName");
            row.level = Int32Member(json, "level");
            row.power = Member(json, "power", &Json::is_number_integer, "a whole number").get<int64_t>();
            row.stars = Int32Member(json, "stars");
            row.characterId = Int32Member(json, "characterId");
            row.isWin = Member(json, "isWin", &Json::is_boolean, "a switch").get<bool>();
            row.countryCode = textMember(json, "countryCode");
            // A missing replay and a null one both leave the row without a replay, which is also
            // how ToText writes such a row.
            if (const auto replay = json.find("ArenaReplayData"); replay != json.end() && !replay->is_null()) {
                if (!replay->is_object()) throw platform::Error("'ArenaReplayData' must be an object");
                ArenaReplayData data;
                for (const auto& [role, inputs] : Member(*replay, "inputs", &Json::is_object, "an object").items())
                    data.inputs[role] = platform::json::FromJson<std::vector<battle::InputData>>(inputs);
                data.mainCharacterData = hero(*replay, "mainCharacterData");
                data.opponentData = hero(*replay, "opponentData");
                data.arenaResultData = ResultOf(Member(*replay, "arenaResultData", &Json::is_object, "an object"));
                data.randomSeed = Int32Member(*replay, "randomSeed");
                row.ArenaReplayData = std::move(data);
            }
            list.push_back(std::move(row));
        }
    }
    // The heroes are counted once the loop is done, so the limit applies to the distinct ids in
    // the map.
    if (records.recordDict.size() > RecordCacheData::kMaxHeroes) throw platform::Error("records of more than four heroes");
    for (const auto& [id, json] : Member(root, "lastOpponentInfos", &Json::is_object, "an object").items()) {
        if (json.is_null()) {
            records.lastOpponentInfos[id] = std::nullopt;
            continue;
        }
        if (!json.is_object()) throw platform::Error("a last opponent must be an object");
        const Json& opponentJson = Member(json, "ArenaOpponentInfo", &Json::is_object, "an object");
        LastArenaOpponentInfo info;
        info.duelId = textMember(json, "duelId");
        info.ArenaOpponentInfo.opponentId = textMember(opponentJson, "opponentId");
        info.ArenaOpponentInfo.MainCharacterData = hero(opponentJson, "MainCharacterData");
        info.ArenaOpponentInfo.UserSeasonProgress = platform::json::FromJson<UserSeasonProgress>(
            Member(opponentJson, "UserSeasonProgress", &Json::is_object, "an object"));
        info.ArenaOpponentInfo.rank = Int32Member(opponentJson, "rank");
        records.lastOpponentInfos[id] = std::move(info);
    }
    return records;
}

RecordCacheData ArenaRecordFile::Load() const {
    // No file is the normal state before the first save, so nothing is logged or moved.
    if (!folder_.Exists(kFileName)) return {};
    std::string why;
    try {
        std::error_code error;
        // The size is asked of the file system first, so a file above the limit is refused without
        // being read into memory.
        const auto size = std::filesystem::file_size(folder_.Root() / kFileName, error);
        if (error) {
            why = error.message();
        } else if (size > kMaxFileBytes) {
            why = fmt::format("{0} bytes, above the limit of {1}", size, kMaxFileBytes);
        } else {
            auto bytes = folder_.ReadText(kFileName);
            if (!bytes.Ok()) {
                why = bytes.ErrorMessage();
            } else if (const auto text = Unwrap(bytes.Value(), why)) {
                // This is the only way out with records; each failure ends the try block with its
                // reason in why and goes on to the code below.
                return FromText(*text);
            }
        }
    } catch (const std::exception& error) {
        why = error.what();
    }
    // Moving the file away keeps its content from being overwritten by the next Save, which writes
    // to the same name. If the move fails, the log line says so and the records still start empty.
    const auto kept = folder_.MoveAside(kFileName, kCorruptMark);
    core::DLog::LogError(fmt::format("The duel records in {0} cannot be read ({1}); they are kept as {2} and the records start empty",
                                     kFileName, why, kept.Ok() ? kept.Value() : "nothing: " + kept.ErrorMessage()));
    return {};
}

// Returns false after logging when the text cannot be built or written, so a caller may ignore the
// result, as ArenaLeaderBoardCacheData does.
bool ArenaRecordFile::Save(const RecordCacheData& records) const {
    try {
        // The whole content is built before the write begins, so an exception from ToText leaves
        // the existing file as it was.
        const auto written = folder_.WriteTextAtomic(kFileName, Wrap(ToText(records)));
        if (written.Ok()) return true;
        core::DLog::LogError(fmt::format("The duel records cannot be written to {0}: {1}", kFileName, written.ErrorMessage()));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The duel records cannot be written to {0}: {1}", kFileName, error.what()));
    }
    return false;
}

}  // namespace features
