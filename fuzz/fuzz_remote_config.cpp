// The remote configuration's answer: "remote_config.json" as the operator's
// server gives it, fetched and activated as the game does. Values that are
// fetched are what every key then answers, and written back as a file of
// texts they are fetched again the same; an answer that is no object of
// texts, numbers and switches fails the fetch and leaves the defaults.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"

namespace {

using platform::cloud::LocalRemoteConfigServer;
using platform::cloud::RemoteConfig;

// Held to the end of the run, so its folder goes at exit.
std::unique_ptr<fuzz::ScratchFolder> folder;

// The fetch's outcome as it reaches the game: the answer arrives through the
// queue.
std::optional<platform::cloud::TaskStatus> FetchAndActivate(RemoteConfig& remote, platform::engine::MainThreadQueue& queue) {
    std::optional<platform::cloud::TaskStatus> answer;
    remote.Fetch(0, [&answer](platform::cloud::TaskStatus status) { answer = status; });
    queue.Drain();
    if (answer == platform::cloud::TaskStatus::Completed) remote.Activate();
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    folder = std::make_unique<fuzz::ScratchFolder>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    folder->Write(LocalRemoteConfigServer::kFileName, fuzz::AsText(data, size));
    LocalRemoteConfigServer server(folder->Path());
    const auto values = server.Values();

    platform::engine::MainThreadQueue queue;
    RemoteConfig remote;
    remote.SetDefaults({{"fuzz_default", RemoteConfig::DefaultValue(true)}});
    remote.UseServer(&server, &queue, [] { return int64_t{0}; });
    const auto answer = FetchAndActivate(remote, queue);
    fuzz::Expect(answer.has_value(), "a fetch answers through the queue");
    if (!values.Ok()) {
        fuzz::Expect(answer == platform::cloud::TaskStatus::Faulted, "an answer the server refuses fails the fetch");
        fuzz::Expect(remote.GetValue("fuzz_default").BooleanValue(), "a failed fetch leaves the defaults");
        return 0;
    }
    fuzz::Expect(answer == platform::cloud::TaskStatus::Completed, "a fetch of values the server gives completes");

    platform::json::Json file = platform::json::Json::object();
    for (const auto& [key, value] : values.Value()) {
        const auto answered = remote.GetValue(key);
        fuzz::Expect(answered.StringValue() == value, "every fetched key answers its fetched value");
        (void)answered.LongValue();
        (void)answered.BooleanValue();
        file[key] = value;
    }
    folder->Write(LocalRemoteConfigServer::kFileName, platform::json::Dump(file));
    const auto again = server.Values();
    fuzz::Expect(again.Ok() && again.Value() == values.Value(), "values written as a file of texts are fetched again the same");
    return 0;
}
