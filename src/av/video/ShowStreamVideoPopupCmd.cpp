/*
 * Passes the video to the bound popup opener, or logs it and finishes at once when none is bound.
 */
#include "av/video/ShowStreamVideoPopupCmd.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace av {

void ShowStreamVideoPopupCmd::Execute(StreamVideoParameter parameter) {
    if (opener_) {
        opener_->Open(parameter);
        return;
    }
    core::DLog::LogError(fmt::format("The video popup cannot be shown (no screen is bound for it): '{0}' is skipped",
                                     parameter.filePathInStreamingAssets));
    // Calling an empty std::function throws, hence the test.
    if (parameter.onFinish) parameter.onFinish();
}

}  // namespace av
