/*
 * Finds monster rows whose name would have no text to show. FighterNameTextProblems does the
 * comparison on tables already loaded, while FighterNameTextsAssetCheck wraps it in a named check
 * that loads the monster table and the term table each time it runs.
 */
#include "dungeon/ui/screen/FighterNameTextsCheck.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/ConfigTables.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"

namespace dungeon {

std::vector<config::ContentFinding> FighterNameTextProblems(const config::MonsterConfig& monsters,
                                                            const av::TermTable& texts) {
    std::vector<config::ContentFinding> findings;
    for (const auto& [key, row] : monsters.basic) {
        const std::string source = fmt::format("MonsterConfig basic row '{0}'", key);
        // An empty key is reported by itself and not looked up. Findings are made row by row, so
        // two rows sharing one missing key give two findings, each with its own row key as the
        // source.
        if (row.name.empty()) {
            findings.push_back({source, "no name key"});
        } else if (!texts.HoldsTerm(row.name)) {
            findings.push_back({source, fmt::format("no text for '{0}'", row.name)});
        }
    }
    return findings;
}

config::AssetCheck FighterNameTextsAssetCheck(std::filesystem::path contentFolder) {
    // The folder is moved into the lambda because the check runs after this function has returned.
    return {"monster name texts", [contentFolder = std::move(contentFolder)](
                                      platform::engine::AssetStore& assets,
                                      std::vector<config::ContentFinding>& findings) {
                config::ConfigManager configs(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
                configs.Init();
                const auto monsters = configs.GetConfig<config::MonsterConfig>();
                if (!monsters) return;  // the table's own check reports it
                const av::TermTable texts =
                    av::TermTable::Load(contentFolder / std::string(av::LocalizationScope::kTextFolder));
                // The findings are appended, so those already in the list from other checks are
                // kept.
                for (config::ContentFinding& finding : FighterNameTextProblems(*monsters, texts))
                    findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
