/*
 * Checks the command bound to the popup signal. Dispatching hands the parameter to the opener
 * bound in the injection binder; with none bound, the command logs the skipped file and runs
 * onFinish itself, so whoever waits for the video goes on. A test picks the case by binding an
 * opener, or not, before Show().
 */
#include "av/video/ShowStreamVideoPopupCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/core/LogCapture.h"
#include "av/video/StreamVideoSignals.h"
#include "core/DLog.h"
#include "platform/inject/CommandBinder.h"

namespace av {
namespace GAME_FILE_LOCAL {

class RecordingOpener final : public StreamVideoPopupOpener {
public:
    void Open(const StreamVideoParameter& parameter) override { opened.push_back(parameter.filePathInStreamingAssets); }
    std::vector<std::string> opened;
};

class ShowStreamVideoPopup : public ::testing::Test {
protected:
    ShowStreamVideoPopup() { commands_.Bind<ShowStreamVideoPopupSignal>().To<ShowStreamVideoPopupCmd>(); }

    void Show() {
        StreamVideoParameter parameter;
        parameter.filePathInStreamingAssets = "Story1.mp4";
        parameter.onFinish = [this] { ++finished_; };
        injection_.Get<ShowStreamVideoPopupSignal>()->Dispatch(parameter);
    }

    test_support::LogCapture log_;
    platform::inject::InjectionBinder injection_;
    // Has to stay below injection_, because members are built in declaration order and this one is
    // constructed from it.
    platform::inject::CommandBinder commands_{injection_, &core::DLog::LogException};
    int finished_ = 0;
};

TEST_F(ShowStreamVideoPopup, HandsTheParameterToTheBoundPopup) {
    const auto opener = std::make_shared<RecordingOpener>();
    injection_.Bind<StreamVideoPopupOpener>().ToValue(opener);
    Show();
    EXPECT_EQ(opener->opened, std::vector<std::string>{"Story1.mp4"});
    // The recording opener never calls onFinish, so a count of 1 would mean the command had
    // finished on its behalf.
    EXPECT_EQ(finished_, 0);
}

TEST_F(ShowStreamVideoPopup, WithoutAPopupLogsAndFinishesAtOnce) {
    Show();
    EXPECT_TRUE(log_.HasError("'Story1.mp4' is skipped"));
    EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace av
