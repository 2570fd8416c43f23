#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/cloud/RemoteConfig.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace test_support {

// The game over the shipped tables on the content's date (the war row runs
// three weeks around it, from 2026-05-25 to 2026-06-15, the invasion's rows
// too), its hero at the level that unlocks both events unless told
// otherwise, and the remote values given.
struct LiveEventsWorld {
    ManualClockScope clock;
    ui_test::ShellWorld world;

    explicit LiveEventsWorld(bool unlocked = true, const char* now = "2026-06-01T12:00:00") : clock(now) {
        if (unlocked) world.Hero().SetExp(100000000);
    }
    std::string Version() { return world.Get<dungeon::GameStaticData>().GetConfigManager()->Version(); }
    void Remote(const std::vector<std::pair<std::string, std::string>>& values) {
        auto defaults = ShippedRemoteValues();
        for (const auto& [key, value] : values) defaults.Set(key, value);
        world.Get<platform::cloud::RemoteConfig>().SetDefaults(defaults);
    }
    // Opens the invasion's event and challenge windows by the remote values
    // for the tables' version, under the event id given (none: the table's).
    void OpenInvasion(const char* window, const std::string& eventId = "") {
        Remote({{"di_version_id", Version()}, {"di_event_time", window}, {"di_challenge_time", window},
                {"di_event_id", eventId}});
    }
};

}  // namespace test_support
