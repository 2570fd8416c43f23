/*
 * Turns the typed stage list into integers and ties the asset's seven JSON keys to its members.
 * Parsing works on a local copy of the text, so the stored input stays as typed.
 */
#include "features/devtools/TestLevelDesignTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/Errors.h"
#include "platform/json/Mapper.h"

namespace features {

std::vector<int32_t> TestLevelDesignTool::GetStageIds() const {
    std::string text = stageIds;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::vector<int32_t> ids;
    // A view into the local copy, which must not change while the loop runs.
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        // Without a further comma the part above took the whole remainder, and the empty view ends
        // the loop. "10, 20,,30" gives 10, 20 and 30.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (part.empty()) continue;
        int32_t id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The end check is needed because from_chars stops quietly at the first character that
        // doesn't fit: "12a" would otherwise pass as 12.
        if (error != std::errc() || end != part.data() + part.size())
            throw core::FormatError(fmt::format("The stage id '{0}' is not an integer", part));
        ids.push_back(id);
    }
    return ids;
}

const platform::json::FieldTable<TestLevelDesignTool>& TestLevelDesignTool::JsonFields() {
    using S = TestLevelDesignTool;
    static const auto fields = platform::json::FieldTable<S>("TestLevelDesignTool")
                                   .Field("mainCharacterData", &S::mainCharacterData)
                                   .Field("terrainId", &S::terrainId)
                                   .Field("terrainCollideId", &S::terrainCollideId)
                                   .Field("stageCamera", &S::stageCamera)
                                   .Field("nodeSpawner", &S::nodeSpawner)
                                   .Field("stageIds", &S::stageIds)
                                   .Field("difficulty", &S::difficulty);
    return fields;
}

}  // namespace features
