/*
 * Reads the chunk size for compressed sections from the remote configuration and falls back to a
 * fixed one when the value is unusable.
 */
#include "userdata/cloud/CloudSaveSwitches.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "core/DLog.h"

namespace userdata::cloud {

int32_t CloudSaveSwitches::ChuckSize() const {
    const int64_t configured = remoteConfig_.GetValue(ZIP_CHUCK_SIZE).LongValue();
    // Checked in 64 bits before narrowing, so 3000000000 gives 20000 instead of wrapping.
    if (configured >= 1 && configured <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(configured);
    core::DLog::LogWarning(fmt::format("The remote chunk size {0} is not positive; sections are cut at {1}", configured,
                                       kDefaultChuckSize));
    return kDefaultChuckSize;
}

}  // namespace userdata::cloud
