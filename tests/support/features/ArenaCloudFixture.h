#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/routines/KRELCoroutiner.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/Xor.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/MonotonicClock.h"
#include "support/http/SequenceHttpClient.h"

namespace test_support {

// The arena's cloud functions on a scripted client and a manual clock: each
// Tick moves the game time by a quarter second (one poll of a request), polls
// the client and runs the routines, as the loop does.
class ArenaCloudFixture : public testing::Test {
protected:
    static constexpr float kTick = 0.25f;

    void SetUp() override {
        core::KRELCoroutiner::UseTime(time);
        features::HttpRequest::UseClient(&http);
        features::Xor::SetKey(0x2A);
    }
    void TearDown() override {
        features::HttpRequest::UseClient(nullptr);
        features::Xor::SetKey(0);
        core::KRELCoroutiner::DestroyHost();
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            time.Advance(kTick);
            http.Poll();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }

    // Every address is "local://cloud/" and the function's own name.
    static std::shared_ptr<const features::HttpEndPoints> EndPoints() {
        return std::make_shared<features::TestRemoteHttpEndPoints>("local://cloud");
    }

    platform::engine::ManualMonotonicClock realClock;
    platform::engine::ManualTimeSource time{realClock};
    SequenceHttpClient http;
};

}  // namespace test_support
