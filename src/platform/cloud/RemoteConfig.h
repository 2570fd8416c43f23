#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/cloud/Database.h"
#include "platform/engine/Result.h"
#include "platform/json/OrderedMap.h"

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

// One remote configuration value, held as text and read as the caller needs
// it: "true" or "1" (any case) is true and any other text false; an integer
// is the whole text in decimal, any other text 0.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}

    bool BooleanValue() const;
    int64_t LongValue() const;
    std::string StringValue() const { return text_; }

private:
    std::string text_;
};

// Where fetched values come from: the operator's values by key, as texts.
class RemoteConfigServer {
public:
    virtual ~RemoteConfigServer() = default;
    virtual engine::Result<json::OrderedMap<std::string>> Values() = 0;
};

// The machine's server: "remote_config.json" in a folder, an object whose
// texts, numbers and switches are the values (no file: no values). A file
// that is no such object fails the fetch, naming the fault, never a value.
class LocalRemoteConfigServer final : public RemoteConfigServer {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit LocalRemoteConfigServer(std::filesystem::path folder) : folder_(std::move(folder)) {}
    engine::Result<json::OrderedMap<std::string>> Values() override;

private:
    std::filesystem::path folder_;
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Milliseconds since 1970; 0 before any.
    int64_t throttledEndTime = 0;
    int64_t fetchTime = 0;
};

// The game's switches that the operator may change without a release. Each
// key answers its activated fetched value, else the value the game
// registered as its default, or, for a key without either, the empty text
// (false, 0).
class RemoteConfig {
public:
    using DefaultValue = std::variant<bool, int64_t, std::string>;
    using FetchCallback = std::function<void(TaskStatus)>;

    // Replaces every default; a flag is kept as "true" or "false", an
    // integer in decimal.
    void SetDefaults(const json::OrderedMap<DefaultValue>& defaults);

    // Where fetches go and how they answer; both must outlive the
    // configuration. `clockMs` gives the fetch times (the system clock when
    // empty). Without a server a fetch faults.
    void UseServer(RemoteConfigServer* server, engine::MainThreadQueue* queue, std::function<int64_t()> clockMs = nullptr);

    // Asks the server for its values, which wait for Activate; the answer
    // comes through the queue, never inside the call. Values fetched less
    // than `cacheAgeSeconds` ago are not asked again.
    void Fetch(int cacheAgeSeconds, FetchCallback done);
    FetchInfo Info() const { return info_; }
    // Makes the values of the last fetch the current ones; false when no
    // fetch brought values since the last activation.
    bool Activate();

    ConfigValue GetValue(std::string_view key) const;

private:
    int64_t Now() const;

    json::OrderedMap<std::string> defaults_;
    json::OrderedMap<std::string> active_;
    std::optional<json::OrderedMap<std::string>> fetched_;
    FetchInfo info_;
    RemoteConfigServer* server_ = nullptr;
    engine::MainThreadQueue* queue_ = nullptr;
    std::function<int64_t()> clockMs_;
};

}  // namespace platform::cloud
