/*
 * Loads the HUD style asset, looks for types without exactly one row and for values out of range,
 * and hands the results to the content check. The loader throws when the asset is missing or does
 * not read, while the problem list describes styles that did read. The check joins the two by
 * catching the loader's error, so a caller that needs the styles gets an exception and the checker
 * gets a list.
 */
#include "dungeon/ui/hud/HUDConfigCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/registry/BuiltInTexts.h"
#include "platform/Error.h"

namespace dungeon {

battle::HUDConfig LoadHUDConfig(platform::engine::AssetStore& assets) {
    const auto text = config::LoadBuiltInText(assets, battle::HUDConfig::kResourcePath);
    if (!text) throw platform::Error(fmt::format("Missing HUD style asset '{0}'", battle::HUDConfig::kResourcePath));
    auto read = battle::HUDConfig::Read(*text);
    if (!read.Ok())
        throw platform::Error(fmt::format("HUD style asset '{0}': {1}", battle::HUDConfig::kResourcePath,
                                          read.ErrorMessage()));
    return std::move(read).Value();
}

std::vector<std::string> HUDConfigProblems(const battle::HUDConfig& styles) {
    std::vector<std::string> problems;
    // Walks the type values rather than the rows, since a missing row can only be noticed by
    // asking for it. Two rows of type 3 give one line, "text style 3 has 2 rows".
    for (int32_t type = 0; type < battle::kHUDTextTypeCount; ++type) {
        const auto rows = std::count_if(styles.Sets().begin(), styles.Sets().end(), [type](const battle::HUDTextInfo& row) {
            return static_cast<int32_t>(row.type) == type;
        });
        if (rows == 0) problems.push_back(fmt::format("text style {0} has no row", type));
        if (rows > 1) problems.push_back(fmt::format("text style {0} has {1} rows", type, rows));
    }
    // Judges each row by itself and does not stop at its first problem: a row with an unknown type
    // and size 0 adds two lines.
    for (const battle::HUDTextInfo& row : styles.Sets()) {
        const auto type = static_cast<int32_t>(row.type);
        if (type < 0 || type >= battle::kHUDTextTypeCount) problems.push_back(fmt::format("unknown text style {0}", type));
        if (row.size < 1) problems.push_back(fmt::format("text style {0} has font size {1}", type, row.size));
        if (row.outlineSize < 0) problems.push_back(fmt::format("text style {0} has outline {1}", type, row.outlineSize));
    }
    for (int32_t type = 0; type < battle::kFlashTypeCount; ++type) {
        const auto rows = std::count_if(styles.SetFlash().begin(), styles.SetFlash().end(),
                                        [type](const battle::FlashInfo& row) { return static_cast<int32_t>(row.type) == type; });
        if (rows == 0) problems.push_back(fmt::format("flash {0} has no row", type));
        if (rows > 1) problems.push_back(fmt::format("flash {0} has {1} rows", type, rows));
    }
    for (const battle::FlashInfo& row : styles.SetFlash()) {
        const auto type = static_cast<int32_t>(row.type);
        if (type < 0 || type >= battle::kFlashTypeCount) problems.push_back(fmt::format("unknown flash {0}", type));
        // The negated comparison also reports a NaN duration, for which a test of duration <= 0
        // would be false.
        if (!(row.duration > 0.0f)) problems.push_back(fmt::format("flash {0} lasts {1} s", type, row.duration));
    }
    return problems;
}

config::AssetCheck HUDConfigAssetCheck() {
    return {battle::HUDConfig::kResourcePath,
            [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                // Loading happens inside the try as well, so an asset that does not load gives one
                // finding with the loader's message.
                try {
                    for (std::string& problem : HUDConfigProblems(LoadHUDConfig(assets)))
                        findings.push_back({battle::HUDConfig::kResourcePath, std::move(problem)});
                } catch (const platform::Error& error) {
                    findings.push_back({battle::HUDConfig::kResourcePath, error.what()});
                }
            }};
}

}  // namespace dungeon
