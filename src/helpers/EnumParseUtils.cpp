/*
 * Passes on messages from the header's parse templates: failed texts as errors, numbers that name
 * no member as warnings.
 */
#include "helpers/EnumParseUtils.h"

#include "core/DLog.h"

namespace helpers {

void EnumParseUtils::LogFailure(std::string_view message) { core::DLog::LogError(message); }

void EnumParseUtils::LogUnnamedNumber(std::string_view enumName, std::string_view text) {
    core::DLog::LogWarning(fmt::format("Value {0} is not a member of enum '{1}'", text, enumName));
}

}  // namespace helpers
