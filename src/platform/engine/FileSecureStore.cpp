/*
 * Keeps credentials as an ordered list of key and value pairs in memory, backed by a JSON file.
 * The constructor loads the list, and Get searches it without touching the disk. Set and Remove
 * edit a copy and hand it to Save, which writes the file first and adopts the copy afterwards.
 * Unlike a store with a separate flush, each change is on disk, or reported as a failure, when the
 * call returns.
 */
#include "platform/engine/FileSecureStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/LogSink.h"
#include "platform/engine/JsonObjectFile.h"
#include "platform/engine/PersistentFolder.h"

namespace platform::engine {
namespace {

using Json = nlohmann::ordered_json;
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries::iterator FindKey(Entries& entries, std::string_view key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
}

}  // namespace

FileSecureStore::FileSecureStore(PersistentFolder& folder) : folder_(folder) { Load(); }

void FileSecureStore::Load() {
    if (!folder_.Exists(kFileName)) return;
    // Reasons name the problem only: a parser's message would quote the file.
    auto moveAside = [&](std::string_view reason) {
        auto moved = folder_.MoveAside(kFileName, kCorruptMark);
        Log().Write(LogSink::Level::Warning,
                    fmt::format("The credential file {0} could not be read ({1}); {2}; stored credentials are "
                                "not available",
                                (folder_.Root() / kFileName).string(), reason,
                                moved.Ok() ? fmt::format("it was moved aside as {0}", moved.Value())
                                           : "it could not be moved aside"));
    };
    auto root = ReadJsonObject(folder_, kFileName);
    if (!root.Ok()) return moveAside(root.ErrorMessage());
    // Collected apart from entries_, so a value of the wrong kind discards the whole file instead
    // of leaving some credentials loaded.
    Entries loaded;
    for (const auto& [key, value] : root.Value().items()) {
        if (!value.is_string()) return moveAside(fmt::format("the value of '{0}' is not a string", key));
        loaded.emplace_back(key, value.get<std::string>());
    }
    entries_ = std::move(loaded);
}

std::optional<std::string> FileSecureStore::Get(std::string_view key) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

Result<void> FileSecureStore::Set(std::string_view key, std::string_view value) {
    // Changing a copy keeps entries_ equal to the file when the write fails: Get then still
    // returns the old value.
    Entries changed = entries_;
    if (auto found = FindKey(changed, key); found != changed.end()) {
        found->second = std::string(value);
    } else {
        changed.emplace_back(std::string(key), std::string(value));
    }
    return Save(std::move(changed));
}

Result<void> FileSecureStore::Remove(std::string_view key) {
    Entries changed = entries_;
    auto found = FindKey(changed, key);
    // Removing a key that is not there succeeds without a write.
    if (found == changed.end()) return {};
    changed.erase(found);
    return Save(std::move(changed));
}

Result<void> FileSecureStore::Save(Entries entries) {
    Json root = Json::object();
    for (const auto& [key, value] : entries) root[key] = value;
    std::string text;
    try {
        // dump throws for a string that is not valid UTF-8. That happens before the file is
        // opened, so the stored credentials stay as they were.
        text = root.dump(2) + "\n";
    } catch (const Json::type_error&) {
        // The library's message would quote the offending bytes.
        return Failure{"Credentials not saved: a key or value is not UTF-8 text"};
    }
    auto written = folder_.WriteTextAtomic(kFileName, text, FileAccess::OwnerOnly);
    if (!written.Ok()) return Failure{fmt::format("Credentials not saved: {0}", written.ErrorMessage())};
    // Must come after the write, since this is the point where the change becomes visible to Get.
    entries_ = std::move(entries);
    return {};
}

}  // namespace platform::engine
