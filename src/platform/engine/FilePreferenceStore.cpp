/*
 * Holds preferences in memory and mirrors them to one JSON file. Construction loads the file into
 * a table, the getters answer from that table alone, and the typed setters meet in one private Set
 * that marks the store dirty. Flush writes the whole table back when it is dirty, and the
 * destructor calls it a last time. If the file or a single value in it does not load, MoveAside
 * takes the file away and the table stays empty.
 */
#include "platform/engine/FilePreferenceStore.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/LogSink.h"
#include "platform/engine/JsonObjectFile.h"
#include "platform/engine/PersistentFolder.h"

namespace platform::engine {
namespace {

using Json = nlohmann::ordered_json;

// Gives nothing for a kind the table does not hold, so one true, null, array or nested object
// makes Load reject the file. Integers must fit an int: 2147483647 is taken, 2147483648 is refused
// rather than wrapped.
std::optional<PreferenceTable::Value> ValueOf(const Json& json) {
    if (json.is_number_integer()) {
        // Unsigned numbers too: both kinds are read as 64-bit here.
        if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
        const auto number = json.get<int64_t>();
        if (number < INT_MIN || number > INT_MAX) return std::nullopt;
        return PreferenceTable::Value(static_cast<int>(number));
    }
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        // The range is checked before the cast, because converting a double that a float cannot
        // represent is undefined. 1e39 ends here.
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return std::nullopt;
        return PreferenceTable::Value(static_cast<float>(number));
    }
    if (json.is_string()) return PreferenceTable::Value(json.get<std::string>());
    return std::nullopt;
}

// The type held decides the JSON kind. A whole float such as 2.0f is written as 2.0, so ValueOf
// reads it back as a float and not as an int.
Json JsonOf(const PreferenceTable::Value& value) {
    return std::visit([](const auto& v) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
            return static_cast<double>(v);  // exact, and read back to the same float
        } else {
            return v;
        }
    }, value);
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(PersistentFolder& folder) : folder_(folder) { Load(); }

FilePreferenceStore::~FilePreferenceStore() { Flush(); }

void FilePreferenceStore::Load() {
    if (!folder_.Exists(kFileName)) return;
    auto root = ReadJsonObject(folder_, kFileName);
    if (!root.Ok()) return MoveAside(root.ErrorMessage());
    // Filled apart from table_ and moved in after the last entry, so a bad value halfway leaves no
    // partly loaded preferences.
    PreferenceTable loaded;
    for (const auto& [key, json] : root.Value().items()) {
        auto value = ValueOf(json);
        if (!value) {
            return MoveAside(fmt::format("the value of '{0}' is not an int, a float or a string", key));
        }
        loaded.Set(key, std::move(*value));
    }
    table_ = std::move(loaded);
}

// Either outcome is only logged. dirty_ stays false, so no new file is written until a preference
// is set.
void FilePreferenceStore::MoveAside(std::string_view reason) {
    auto moved = folder_.MoveAside(kFileName, kCorruptMark);
    if (moved.Ok()) {
        Log().Write(LogSink::Level::Warning,
                    fmt::format("The preference file {0} could not be read ({1}); it was moved aside as {2} "
                                "and preferences start empty",
                                (folder_.Root() / kFileName).string(), reason, moved.Value()));
    } else {
        Log().Write(LogSink::Level::Error,
                    fmt::format("The preference file {0} could not be read ({1}) nor moved aside ({2}); "
                                "preferences start empty",
                                (folder_.Root() / kFileName).string(), reason, moved.ErrorMessage()));
    }
}

bool FilePreferenceStore::HasKey(std::string_view key) const { return table_.HasKey(key); }

int FilePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return table_.GetInt(key, defaultValue);
}

void FilePreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

float FilePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return table_.GetFloat(key, defaultValue);
}

void FilePreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string FilePreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    return table_.GetString(key, defaultValue);
}

void FilePreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void FilePreferenceStore::DeleteKey(std::string_view key) {
    // Deleting a key that is not there causes no write.
    if (table_.Delete(key)) dirty_ = true;
}

void FilePreferenceStore::Set(std::string_view key, PreferenceTable::Value value) {
    // The table returns the reason for a refusal; an empty one means the value was stored.
    if (const std::string_view why = table_.Set(key, std::move(value)); !why.empty()) {
        Log().Write(LogSink::Level::Warning, fmt::format("Preference '{0}' not set: {1}", key, why));
        return;
    }
    // The old value is not compared, so storing the same value again still costs a rewrite at the
    // next Flush.
    dirty_ = true;
}

void FilePreferenceStore::Flush() {
    if (!dirty_) return;
    Json root = Json::object();
    for (const auto& [key, value] : table_.Entries()) root[key] = JsonOf(value);
    auto written = folder_.WriteTextAtomic(kFileName, root.dump(2) + "\n");
    if (!written.Ok()) {
        Log().Write(LogSink::Level::Error, fmt::format("Preferences not saved: {0}", written.ErrorMessage()));
        return;
    }
    dirty_ = false;
}

}  // namespace platform::engine
