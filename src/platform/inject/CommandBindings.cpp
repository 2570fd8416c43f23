#include "platform/inject/CommandBindings.h"

#include <stdexcept>

namespace platform::inject {

void ReportCommandFailure(CommandFailureReporter report, std::exception_ptr failure) noexcept {
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            report(error);
        } catch (...) {
            report(std::runtime_error("A command failed with an exception that is not a std::exception"));
        }
    } catch (...) {
        // A reporter that fails has nowhere left to report to.
    }
}

}  // namespace platform::inject
