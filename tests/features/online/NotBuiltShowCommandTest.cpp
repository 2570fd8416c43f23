/*
 * Dispatches a popup signal twice through a real injection context and checks what the shared
 * command base does in place of opening a screen. Each dispatch must send a tooltip message, while
 * the log line naming the command may appear at most once.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "services/online/OnlineSignals.h"
#include "support/core/LogCapture.h"
#include "ui/notices/NotBuilt.h"

namespace GAME_FILE_LOCAL {

void ReportCommandFailure(const std::exception& error) { ADD_FAILURE() << error.what(); }

// A show command of a screen that is still to come.
class ShowComingScreenCmd final : public ui::NotBuiltCommand<ShowComingScreenCmd, features::ShowGiftCodePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowComingScreenCmd";
};

TEST(NotBuiltShowCommandTest, AShowCommandNotBuiltYetSaysTheScreenIsComing) {
    test_support::LogCapture log;
    platform::inject::Context context{&ReportCommandFailure};
    context.Commands().Bind<features::ShowGiftCodePopupSignal>().To<ShowComingScreenCmd>();
    const auto tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    // Binding the test's own instance lets the listener below hear what the command sends.
    context.Injection().Bind<dungeon::ShowTooltipPopupSignal>().ToValue(tooltip);
    std::vector<std::string> tooltips;
    tooltip->AddListener([&](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });

    context.Injection().Get<features::ShowGiftCodePopupSignal>()->Dispatch();
    context.Injection().Get<features::ShowGiftCodePopupSignal>()->Dispatch();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"COMING_SOON", "COMING_SOON"}));
    // The bound is "at most one" because a run repeated in the same process may find the line
    // already said, which leaves a count of 0.
    EXPECT_LE(log.Count("ShowComingScreenCmd is not built yet"), 1) << "said once a process";
}

}  // namespace GAME_FILE_LOCAL
