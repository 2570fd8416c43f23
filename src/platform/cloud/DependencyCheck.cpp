/*
 * Names status numbers and plays out a fix on the local machine: the status changes at once, while
 * the answer travels through the main-thread queue.
 */
#include "platform/cloud/DependencyCheck.h"

#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace platform::cloud {

std::string_view DependencyCheck::StatusName(int status) {
    switch (status) {
        case Available: return "Available";
        case UnavailableDisabled: return "UnavailableDisabled";
        case UnavailableInvalid: return "UnavailableInvalid";
        case UnavailableMissing: return "UnavailableMissing";
        case UnavailablePermission: return "UnavailablePermission";
        case UnavailableUpdating: return "UnavailableUpdating";
        case UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case UnavailableOther: return "UnavailableOther";
        default: return "Unknown";
    }
}

// Counts the call even when it goes no further; without a callback the status stays as it was.
void LocalDependencyCheck::Fix(std::function<void(int)> done) {
    ++fixCount_;
    if (fixNeverAnswers_ || !done) return;
    status_ = statusAfterFix_;
    // The status is copied, so later setter calls leave a posted answer unchanged.
    queue_.Post([done = std::move(done), status = statusAfterFix_] { done(status); });
}

}  // namespace platform::cloud
