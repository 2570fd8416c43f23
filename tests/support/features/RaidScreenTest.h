#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Service.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"

namespace raid_test {

// The shipped raid screens in the game's application context, on an empty
// leaderboard cache. A test writes down the signals it records instead of
// letting them reach the cloud.
class RaidScreenTest : public testing::Test {
protected:
    void SetUp() override {
        const auto clock = world.Binder().TryGet<platform::engine::TimeSource>();
        ASSERT_NE(clock, nullptr);
        cache = std::make_shared<features::RaidLeaderboardCacheData>(*clock, world.Binder().Get<features::GetRaidLeaderboardDataSignal>());
        core::Service::Set(cache);
    }
    void TearDown() override { core::Service::Unset<features::RaidLeaderboardCacheData>(); }

    // Binds a fresh signal that only calls the listener: no command of the
    // game runs on it.
    template <class S, class F>
    void Record(F listener) {
        world.Commands().Unbind<S>();
        world.Binder().Unbind<S>();
        auto signal = std::make_shared<S>();
        signal->AddListener(std::move(listener));
        world.Binder().Bind<S>().ToValue(signal);
    }

    // The popup's component at the path once it has opened.
    template <class Popup>
    Popup& Shown(const std::string& path) {
        world.Frames(2);
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), path.c_str());
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Popup>();
    }

    ui_test::ShellWorld world;
    std::shared_ptr<features::RaidLeaderboardCacheData> cache;
    std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
};

}  // namespace raid_test
