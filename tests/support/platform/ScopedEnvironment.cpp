/*
 * Saves each variable's value just before its first change, and writes the saved values back to
 * the process environment on destruction.
 */
#include "support/platform/ScopedEnvironment.h"

#include <cstdlib>

namespace test_support {

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

void ScopedEnvironment::Remember(const std::string& name) {
    // Only the first change saves; otherwise a second Set would record the test's own value as the
    // original.
    if (saved_.count(name)) return;
    const char* value = std::getenv(name.c_str());
    // An empty optional marks a variable that was not set, as distinct from one set to empty text,
    // so the destructor unsets it.
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value) {
    Remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
}

void ScopedEnvironment::Unset(const std::string& name) {
    Remember(name);
    ::unsetenv(name.c_str());
}

}  // namespace test_support
