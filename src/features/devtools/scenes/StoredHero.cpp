/*
 * Turns a test tool's stored JSON text into a shared hero object, so a caller has to check for
 * null before using it.
 */
#include "features/devtools/scenes/StoredHero.h"

#include <fmt/format.h>

#include <utility>

#include "core/DLog.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"

namespace features {

std::shared_ptr<userdata::MainCharacterData> ReadStoredHero(const std::string& text, std::string_view whose) {
    auto read = platform::json::Read<userdata::MainCharacterData>(text);
    if (!read.Ok()) {
        core::DLog::LogError(fmt::format("{0} does not read: {1}", whose, read.ErrorMessage()));
        return nullptr;
    }
    // Reached only after a successful read; the value is moved out, as the result is not used
    // again.
    return std::make_shared<userdata::MainCharacterData>(std::move(read).Value());
}

}  // namespace features
