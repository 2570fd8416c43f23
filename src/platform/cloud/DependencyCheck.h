#pragma once

#include <functional>
#include <string_view>

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

// Whether what the cloud's services need on the device is there, and the
// attempt to put it right. Status 0 is available; any other is a failure.
class DependencyCheck {
public:
    enum Status : int {
        Available = 0,
        UnavailableDisabled = 1,
        UnavailableInvalid = 2,
        UnavailableMissing = 3,
        UnavailablePermission = 4,
        UnavailableUpdating = 5,
        UnavailableUpdaterequired = 6,
        UnavailableOther = 7,
    };

    virtual ~DependencyCheck() = default;

    virtual int Check() = 0;
    // The status after the fix, through the main-thread queue.
    virtual void Fix(std::function<void(int)> done) = 0;

    // "Available", "UnavailableMissing", ...; "Unknown" for another number.
    static std::string_view StatusName(int status);
};

// The machine's check: what it answers is set (available unless told).
// The fix answers a drain later with the status it is told to reach, or
// never, when told so.
class LocalDependencyCheck final : public DependencyCheck {
public:
    explicit LocalDependencyCheck(engine::MainThreadQueue& queue) : queue_(queue) {}

    int Check() override { return status_; }
    void Fix(std::function<void(int)> done) override;

    void SetStatus(int status) { status_ = status; }
    void SetStatusAfterFix(int status) { statusAfterFix_ = status; }
    void SetFixNeverAnswers(bool never) { fixNeverAnswers_ = never; }
    int FixCount() const { return fixCount_; }

private:
    engine::MainThreadQueue& queue_;
    int status_ = Available;
    int statusAfterFix_ = Available;
    bool fixNeverAnswers_ = false;
    int fixCount_ = 0;
};

}  // namespace platform::cloud
