#pragma once

#include <type_traits>

#include "config/registry/MissingKeyError.h"
#include "core/DLog.h"

namespace config {

// The rule's answer, or `fallback` after logging when the tables lack a row
// the rule reads.
template <class Rule>
std::invoke_result_t<Rule> OrLogged(Rule rule, std::invoke_result_t<Rule> fallback) {
    try {
        return rule();
    } catch (const MissingKeyError& error) {
        core::DLog::LogError(error.what());
        return fallback;
    }
}

}  // namespace config
