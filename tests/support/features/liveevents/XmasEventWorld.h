/*
 * Sets up a shell world whose Christmas switches a test chooses, and records what the code under
 * test does with it. The constructor swaps two bindings in the world's binder, then adds listeners
 * that append to granted and tooltips as the signals fire. Analytics take another path: the bound
 * metric writes to sink, and Events reads the names back from there. The listeners capture this,
 * so the object has to stay where it was built.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "support/config/ManualClockScope.h"
#include "support/services/RecordedEvents.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace test_support {

// The shell's hero with the Christmas switchboard bound with the switches
// given: the items granted, the tooltips shown and the analytics sent are
// kept.
struct XmasEventWorld {
    using Granted = std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>>;

    // Declared before world, so the fixed time is already set while the shell is built and
    // outlasts it on destruction.
    test_support::ManualClockScope clock{"2026-12-21T09:00:00"};
    ui_test::ShellWorld world;
    std::shared_ptr<platform::cloud::RecordingSink> sink = std::make_shared<platform::cloud::RecordingSink>();
    Granted granted;
    std::vector<std::string> tooltips;

    explicit XmasEventWorld(features::XmasEventUtilities::Switches switches) {
        world.Binder().Unbind<features::XmasEventUtilities>();
        world.Binder().Bind<features::XmasEventUtilities>().ToValue(std::make_shared<features::XmasEventUtilities>(switches));
        world.Binder().Unbind<services::Metric>();
        world.Binder().Bind<services::Metric>().ToValue(std::make_shared<services::Metric>(sink));
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) {
            // Each item gets its own row of type, value and quantity; equal items are not added
            // up, so a reward listing the same item twice leaves two rows.
            for (const auto& item : reward->ItemInfos) granted.emplace_back(item->type, item->value, item->quantity);
        });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tooltip) { tooltips.push_back(tooltip.message); });
    }
    // The analytics events sent whose name starts so.
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const std::string& name : test_support::EngineEventNames(*sink))
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }
};

}  // namespace test_support
