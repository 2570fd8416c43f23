/*
 * Turns the asset's JSON text into a list of field names and answers whether a name is in that
 * list. Load gets the text from the caller's loader and passes it to Read, and both report trouble
 * through the returned Result.
 */
#include "userdata/cloud/CirrusUserDataConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/json/Mapper.h"

namespace userdata::cloud {

const platform::json::FieldTable<CirrusUserDataConfig>& CirrusUserDataConfig::JsonFields() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const auto fields =
        platform::json::FieldTable<CirrusUserDataConfig>("CirrusUserDataConfig").Field("userDefinedFields", &CirrusUserDataConfig::userDefinedFields);
    return fields;
}

platform::engine::Result<CirrusUserDataConfig> CirrusUserDataConfig::Read(std::string_view text) {
    return platform::json::Read<CirrusUserDataConfig>(text);
}

platform::engine::Result<CirrusUserDataConfig> CirrusUserDataConfig::Load(const TextLoader& loadText) {
    const auto text = loadText(kResourcePath);
    // Only an absent text counts as missing; an empty one goes on to Read.
    if (!text) return platform::engine::Failure{fmt::format("Missing cloud record asset '{0}'", kResourcePath)};
    auto read = Read(*text);
    if (!read.Ok()) return platform::engine::Failure{fmt::format("Cloud record asset '{0}': {1}", kResourcePath, read.ErrorMessage())};
    return read;
}

bool CirrusUserDataUtils::IsUserDefinedField(std::string_view name) const {
    const auto& fields = config_.userDefinedFields;
    // The match is exact and case-sensitive, and an empty list matches nothing.
    return std::find(fields.begin(), fields.end(), name) != fields.end();
}

}  // namespace userdata::cloud
