#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"
#include "support/platform/TempFolder.h"

namespace test_support {

// The local cloud in a fresh folder with its functions on a manual clock:
// the arena's and the raid's first seasons start at kFirstStart, and the
// clock stands an hour into the first one. The sign-in is an operator's, so
// a test can put bots in place; every user it signs in is a new one.
class CloudFunctionsWorld {
public:
    static constexpr int64_t kFirstStart = 1767225600000;  // 2026-01-01T00:00:00Z
    static constexpr int64_t kHour = 60LL * 60 * 1000;

    explicit CloudFunctionsWorld(std::string minClientVersion = "1.0.0") {
        platform::cloud::CloudService::Options options{folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}};
        options.role = platform::cloud::LocalAuth::Role::Operator;
        options.clock = [this] { return now; };
        auto opened = platform::cloud::CloudService::Open(std::move(options));
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        cloud = std::move(opened).Value();
        auto functionsOpened = OpenFunctions(std::move(minClientVersion));
        if (!functionsOpened.Ok()) throw std::runtime_error(functionsOpened.ErrorMessage());
        functions = std::move(functionsOpened).Value();
    }

    // The functions on the world's file and clock, loading the seed into an empty file.
    platform::engine::Result<std::unique_ptr<platform::cloud::functions::CloudFunctions>> OpenFunctions(
        std::string minClientVersion, std::filesystem::path seedFile = {}, int64_t firstStart = kFirstStart) {
        platform::cloud::functions::CloudFunctions::Options settings;
        settings.file = folder.Path() / "cloud.sqlite";
        settings.auth = &cloud->GetAuth();
        settings.faults = &cloud->Faults();
        settings.clock = [this] { return now; };
        settings.arena.firstStartMs = firstStart;
        settings.raid.firstStartMs = firstStart;
        settings.minClientVersion = std::move(minClientVersion);
        settings.scrambleKey = 0x2A;
        settings.seed = 7;
        settings.seedFile = std::move(seedFile);
        return platform::cloud::functions::CloudFunctions::Open(std::move(settings));
    }

    // Signs in as a new user; answers its id.
    std::string SignIn() {
        cloud->GetAuth().SignOut();
        cloud->GetAuth().SignInAnonymously([](platform::cloud::TaskResult) {});
        queue.Drain();
        if (cloud->GetAuth().CurrentUser() == nullptr) throw std::runtime_error("no sign-in");
        return cloud->GetAuth().CurrentUser()->userId;
    }

    // Writes the value as the signed-in user; throws when it is refused.
    void Write(std::string_view url, const std::string& path, const platform::json::Json& value) {
        std::optional<platform::cloud::TaskResult> result;
        cloud->Database(url).SetRawJsonValue(path, platform::json::Dump(value), [&](platform::cloud::TaskResult r) { result = r; });
        while (!result) queue.Drain();
        if (!result->Completed()) throw std::runtime_error("write refused: " + result->fault);
    }
    // The raw JSON at the path; empty when nothing is there.
    std::string Read(std::string_view url, const std::string& path) {
        std::optional<std::string> raw;
        cloud->Database(url).GetValue(path, [&](platform::cloud::TaskResult, platform::cloud::DataSnapshot snapshot) {
            raw = snapshot.GetRawJsonValue();
        });
        while (!raw) queue.Drain();
        return *raw;
    }

    // A hero snapshot of the character, as its owner uploads it.
    void PutSnapshot(const char* feature, const std::string& charId, const std::string& name, int64_t level, int64_t power) {
        const std::string url(std::string_view(feature) == "raid" ? platform::cloud::CloudService::kRaidDatabaseUrl
                                                                  : platform::cloud::CloudService::kDefaultDatabaseUrl);
        Write(url, std::string(feature) + "/usersData/mainCharactersData/" + charId,
              {{"displayName", name}, {"level", level}, {"power", power}, {"groupId", 1}});
    }

    platform::engine::MainThreadQueue queue;
    TempFolder folder;
    int64_t now = kFirstStart + kHour;
    std::unique_ptr<platform::cloud::CloudService> cloud;
    std::unique_ptr<platform::cloud::functions::CloudFunctions> functions;
};

}  // namespace test_support
