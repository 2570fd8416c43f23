/*
 * Binds three popup signals to their commands in a context of its own and checks what reaches the
 * tooltip. Each dispatch of the banner signal gives one COMING_SOON message, while the hide signal
 * gives none and a tooltip dispatched directly passes with just its own text. A listener on the
 * tooltip signal collects the messages, and an exception handed to the failure handler fails the
 * test.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "features/uishell/UiShellNotBuilt.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

void ReportCommandFailure(const std::exception& error) { ADD_FAILURE() << error.what(); }

TEST(NotBuiltShowCommandTest, AShowCommandNotBuiltYetSaysTheScreenIsComingAndTheTooltipsStandInNothingMore) {
    test_support::LogCapture log;
    platform::inject::Context context{&ReportCommandFailure};
    context.Commands().Bind<dungeon::ShowTooltipPopupSignal>().To<features::ShowTooltipPopupCmd>();
    context.Commands().Bind<features::ShowBannerPopupSignal>().To<features::ShowBannerPopupCmd>();
    context.Commands().Bind<features::HideBlockInputPopupSignal>().To<features::HideBlockInputPopupCmd>();
    std::vector<std::string> tooltips;
    const auto tooltip = context.Injection().Get<dungeon::ShowTooltipPopupSignal>();
    tooltip->AddListener([&](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });

    context.Injection().Get<features::ShowBannerPopupSignal>()->Dispatch();
    context.Injection().Get<features::ShowBannerPopupSignal>()->Dispatch();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"COMING_SOON", "COMING_SOON"}));
    // A ceiling, not an exact count: the line is logged once a process, so an earlier dispatch in
    // the same run may already have used it up.
    EXPECT_LE(log.Count("ShowBannerPopupCmd is not built yet"), 1) << "said once a process";

    tooltips.clear();
    context.Injection().Get<features::HideBlockInputPopupSignal>()->Dispatch();
    tooltip->Dispatch({"Saved"});
    EXPECT_EQ(tooltips, std::vector<std::string>{"Saved"}) << "neither a hide command nor the tooltip opens a screen";
}

}  // namespace GAME_FILE_LOCAL
