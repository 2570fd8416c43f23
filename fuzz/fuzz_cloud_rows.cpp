// The local cloud's stored rows, as another install, an older game or a
// damaged file may have left them in "cloud.sqlite": an input is one row a
// line, its path, parent, ordinal, kind and value separated by tabs, stored
// under the configuration (which anyone may read). The tree answered for the
// configuration is a fault with its reason or JSON text that parses; its
// first children are members of that tree, with the same values.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "FuzzCheck.h"
#include "platform/cloud/LocalDatabase.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"

namespace {

using platform::cloud::DataSnapshot;
using platform::cloud::LocalDatabase;
using platform::cloud::TaskResult;

constexpr const char* kConfig = "config";

struct Cloud {
    fuzz::ScratchFolder folder;
    platform::engine::MainThreadQueue queue;
    std::unique_ptr<LocalDatabase> database;
    // A second connection to the file, which stores the rows as they are.
    sqlite3* rows = nullptr;

    Cloud() {
        auto opened = LocalDatabase::Open({.file = folder.Path() / LocalDatabase::kFileName, .queue = &queue});
        fuzz::Expect(opened.Ok(), "the cloud database opens");
        database = std::move(opened).Value();
        fuzz::Expect(sqlite3_open((folder.Path() / LocalDatabase::kFileName).c_str(), &rows) == SQLITE_OK,
                     "the cloud database opens a second time");
        // The rows are this run's alone: nothing needs to reach the disk.
        sqlite3_exec(rows, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    }
    ~Cloud() { sqlite3_close(rows); }

    void Store(std::string_view input) {
        sqlite3_exec(rows, "BEGIN; DELETE FROM node", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(rows, "INSERT OR REPLACE INTO node (instance, path, parent, ordinal, kind, value) VALUES ('default', ?1, ?2, ?3, ?4, ?5)",
                           -1, &insert, nullptr);
        while (!input.empty()) {
            const auto end = input.find('\n');
            const std::string_view line = input.substr(0, end);
            input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
            std::vector<std::string_view> fields;
            for (std::size_t start = 0; fields.size() < 5;) {
                const auto tab = line.find('\t', start);
                fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
                if (tab == std::string_view::npos) break;
                start = tab + 1;
            }
            if (fields.size() < 5) continue;
            sqlite3_bind_text(insert, 1, fields[0].data(), static_cast<int>(fields[0].size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, fields[1].data(), static_cast<int>(fields[1].size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 3, std::atoll(std::string(fields[2]).c_str()));
            sqlite3_bind_int64(insert, 4, std::atoll(std::string(fields[3]).c_str()));
            sqlite3_bind_text(insert, 5, fields[4].data(), static_cast<int>(fields[4].size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(rows, "COMMIT", nullptr, nullptr, nullptr);
    }

    // The answer of a read, once the queue has delivered it.
    template <typename Read>
    std::pair<TaskResult, DataSnapshot> Answer(Read read) {
        std::optional<std::pair<TaskResult, DataSnapshot>> answer;
        read([&answer](TaskResult result, DataSnapshot snapshot) { answer.emplace(std::move(result), std::move(snapshot)); });
        queue.Drain();
        fuzz::Expect(answer.has_value(), "a read answers through the queue");
        return std::move(*answer);
    }
};

// Held to the end of the run, so its folder goes at exit.
std::unique_ptr<Cloud> cloud;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    cloud = std::make_unique<Cloud>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cloud->Store(fuzz::AsText(data, size));
    const auto [result, snapshot] = cloud->Answer([](auto done) { cloud->database->GetValue(kConfig, std::move(done)); });
    if (!result.Completed()) {
        fuzz::Expect(!result.fault.empty(), "a read that fails says why");
        return 0;
    }
    if (!snapshot.Exists()) return 0;
    const platform::json::Json tree = snapshot.Value();

    const auto [firstResult, first] =
        cloud->Answer([](auto done) { cloud->database->GetFirstChildren(kConfig, 3, std::move(done)); });
    fuzz::Expect(firstResult.Completed(), "the first children of a tree that reads read too");
    if (!first.Exists()) return 0;
    const platform::json::Json children = first.Value();
    if (tree.is_array()) {
        fuzz::Expect(children.is_array() && children.size() <= tree.size(), "the first items of a list are a list");
        for (std::size_t i = 0; i < children.size(); ++i)
            fuzz::Expect(children[i] == tree[i], "the first items of a list are its items, in order");
    } else if (tree.is_object()) {
        fuzz::Expect(children.is_object(), "the first children of a tree are a tree");
        for (const auto& [key, value] : children.items())
            fuzz::Expect(tree.contains(key) && tree[key] == value, "the first children of a tree are members of it, with their values");
    }
    return 0;
}
