#pragma once

#include <memory>

#include "av/video/StreamVideoParameter.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectionBinder.h"

namespace av {

// Opens the full-screen video popup; the interface screens bind the one they
// build.
class StreamVideoPopupOpener {
public:
    virtual ~StreamVideoPopupOpener() = default;
    virtual void Open(const StreamVideoParameter& parameter) = 0;
};

// Shows the video popup for the parameter. Without a StreamVideoPopupOpener
// bound the video cannot be shown: that is logged and the parameter's
// onFinish runs at once, so what waits for the video goes on.
class ShowStreamVideoPopupCmd final : public platform::inject::Command<StreamVideoParameter> {
public:
    explicit ShowStreamVideoPopupCmd(const platform::inject::InjectionBinder& injector)
        : opener_(injector.TryGet<StreamVideoPopupOpener>()) {}

    void Execute(StreamVideoParameter parameter) override;

private:
    std::shared_ptr<StreamVideoPopupOpener> opener_;
};

}  // namespace av
