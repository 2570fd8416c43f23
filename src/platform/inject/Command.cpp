#include "platform/inject/Command.h"

namespace platform::inject {

void CommandBase::Release() {
    if (!retained_) return;
    retained_ = false;
    // The run drops this command when it resumes, and may itself finish and
    // be dropped: both stay alive until the release is done.
    const auto self = weak_from_this().lock();
    if (const auto run = run_.lock()) run->OnReleased(*this);
}

}  // namespace platform::inject
