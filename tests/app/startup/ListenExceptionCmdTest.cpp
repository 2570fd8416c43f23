/*
 * Runs the start-up fault step over a binder whose popup signals are recorded, then logs
 * exceptions through core::DLog and looks at what was shown. The fixture's listeners collect what
 * the step dispatches, while the log capture supplies the report ids written when the copy button
 * is pressed. A fault opens the dialog only between Execute and the dispatch of
 * FinishLoadTitleSceneSignal, so both tests follow that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/ListenExceptionCmd.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "support/core/LogCapture.h"
#include "ui/account/AccountSignals.h"

namespace GAME_FILE_LOCAL {

// The step over a binder with the dialogs' signals, no cloud.
class ListenException : public ::testing::Test {
protected:
    ListenException() {
        binder.Bind<dungeon::ShowConfirmPopupSignal>().ToSingleton();
        binder.Bind<dungeon::ShowTooltipPopupSignal>().ToSingleton();
        binder.Bind<ui::ShowLinkAccountPopupSignal>().ToSingleton();
        binder.Bind<app::FinishLoadTitleSceneSignal>().ToSingleton();
        binder.Get<dungeon::ShowConfirmPopupSignal>()->AddListener(
            [this](const dungeon::ShowConfirmPopupParameter& shown) { dialogs.push_back(shown); });
        binder.Get<dungeon::ShowTooltipPopupSignal>()->AddListener(
            [this](const dungeon::ShowTooltipParameter& shown) { tooltips.push_back(shown.message); });
        binder.Get<ui::ShowLinkAccountPopupSignal>()->AddListener([this](const ui::ShowLinkAccountPopupParameter& shown) {
            // Requests with IsSave set are not counted, so a popup opened for saving would leave
            // the count at 0 and fail the check for 1.
            if (!shown.IsSave) ++linkAccounts;
        });
    }

    // Gathers the ids in the order they were logged and keeps repeats, so two presses of one copy
    // button give two equal entries.
    std::vector<std::string> ReportIds() const {
        std::vector<std::string> ids;
        const std::string text = log.Text();
        const std::regex line("Report id: ([0-9a-f]+)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
            ids.push_back((*it)[1]);
        return ids;
    }

    test_support::LogCapture log;
    platform::inject::InjectionBinder binder;
    std::vector<dungeon::ShowConfirmPopupParameter> dialogs;
    std::vector<std::string> tooltips;
    int linkAccounts = 0;
};

TEST_F(ListenException, UntilTheTitleIsReadyAFaultOpensTheStartUpErrorDialog) {
    std::make_shared<app::ListenExceptionCmd>(binder)->Execute();
    core::DLog::LogException(std::runtime_error("the table is broken"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].content, "ERROR_WHEN_INIT_GAME");
    EXPECT_EQ(dialogs[0].btnLefttext, "COPY_REPORT_ID");
    EXPECT_EQ(dialogs[0].btnRightText, "BTN_LOAD");

    // The report id: random hexadecimal, the same each time it is asked for.
    dialogs[0].btnLeftAction();
    // The second press shows that the id belongs to the dialog and is not drawn anew for each
    // copy.
    dialogs[0].btnLeftAction();
    const std::vector<std::string> ids = ReportIds();
    ASSERT_EQ(ids.size(), 2u) << log.Text();
    EXPECT_EQ(ids[0].size(), 16u);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(tooltips, (std::vector<std::string>{"REPORTID_HAS_BEEN_COPY", "REPORTID_HAS_BEEN_COPY"}));
    dialogs[0].btnRightAction();
    EXPECT_EQ(linkAccounts, 1);

    binder.Get<app::FinishLoadTitleSceneSignal>()->Dispatch();
    core::DLog::LogException(std::runtime_error("a later fault"));
    EXPECT_EQ(dialogs.size(), 1u) << "the title's own screens answer later faults";
}

TEST_F(ListenException, TwoLaunchesGetDifferentReportIds) {
    std::vector<std::string> ids;
    for (int launch = 0; launch < 2; ++launch) {
        // The list is emptied for each launch, so the check for one dialog counts this launch
        // alone.
        dialogs.clear();
        std::make_shared<app::ListenExceptionCmd>(binder)->Execute();
        core::DLog::LogException(std::runtime_error("boom"));
        ASSERT_EQ(dialogs.size(), 1u);
        dialogs[0].btnLeftAction();
        // This ends the launch: the step answers no fault after the signal, so the next one opens
        // a single dialog rather than one from each launch.
        binder.Get<app::FinishLoadTitleSceneSignal>()->Dispatch();
    }
    const std::vector<std::string> logged = ReportIds();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0], logged[1]);
}

}  // namespace GAME_FILE_LOCAL
