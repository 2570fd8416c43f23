#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "core/routines/KRELCoroutiner.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/Xor.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "support/platform/CloudFunctionsWorld.h"

namespace test_support {

// The game's cloud-function calls against the local cloud's functions, on
// the shipped "local://cloud/<key>" addresses, the cloud's manual clock and
// the arena's scramble key shared by both sides. Each loop step moves the
// game time a quarter second, polls the client, drains the main-thread
// queue and runs the routines.
class LocalCloudClientFixture : public testing::Test {
protected:
    void SetUp() override {
        core::KRELCoroutiner::UseTime(time);
        features::HttpRequest::UseClient(&client);
        features::Xor::SetKey(0x2A);
        world.functions->Attach(client);
        platform::json::Json addresses = {{"firebaseDatabaseUrlOfRaid", platform::cloud::CloudService::kRaidDatabaseUrl}};
        for (const std::string_view key : platform::cloud::functions::CloudFunctions::Keys())
            addresses[std::string(key)] = "local://cloud/" + std::string(key);
        constants = std::make_shared<config::GameConfigConstant>();
        constants->config = platform::json::FromJson<config::GameConfig>(addresses);
    }
    void TearDown() override {
        features::HttpRequest::UseClient(nullptr);
        features::Xor::SetKey(0);
        core::KRELCoroutiner::DestroyHost();
    }

    // Runs the loop until the answer came, at most ten seconds.
    template <typename Answered>
    void RunUntil(const Answered& answered) {
        for (int i = 0; i < 40 && !answered(); ++i) {
            time.Advance(0.25f);
            client.Poll();
            world.queue.Drain();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
        ASSERT_TRUE(answered());
    }

    // The status and the result of one call started with a callback.
    template <typename Result, typename Start>
    std::pair<int32_t, std::optional<Result>> Call(Start start) {
        std::optional<std::pair<int32_t, std::optional<Result>>> heard;
        start([&](bool, features::StatusCode status, const std::string&, const Result* result) {
            heard.emplace(static_cast<int32_t>(status), result ? std::optional<Result>(*result) : std::nullopt);
        });
        RunUntil([&] { return heard.has_value(); });
        return *heard;
    }

    CloudFunctionsWorld world;
    platform::http::RoutingHttpClient client{platform::http::HttpSettings{}, nullptr};
    platform::engine::ManualMonotonicClock realClock;
    platform::engine::ManualTimeSource time{realClock};
    std::shared_ptr<config::GameConfigConstant> constants;
};

}  // namespace test_support
