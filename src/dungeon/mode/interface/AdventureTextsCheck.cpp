/*
 * Checks that the term table holds the texts the adventure screens ask for, and reports each
 * missing one as a finding. AdventureTextProblems does the comparison on tables already loaded;
 * AdventureTextsAssetCheck wraps it in a named check that loads the tables itself when it runs.
 */
#include "dungeon/mode/interface/AdventureTextsCheck.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/ConfigTables.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"

namespace dungeon {

namespace {

// Must stay equal to the key GetStageDesc looks up, which is written out there separately.
constexpr const char* kStageWord = "STAGE";

void Need(const av::TermTable& texts, const std::string& source, const std::string& key,
          std::vector<config::ContentFinding>& findings) {
    if (!texts.HoldsTerm(key)) findings.push_back({source, fmt::format("no text for '{0}'", key)});
}

}  // namespace

// A key shared by several rows, such as a difficulty, is reported once for each row when its text
// is missing, so every finding names its own sheet and row. The stage word belongs to no row and
// is checked once, even when the sheets are empty.
std::vector<config::ContentFinding> AdventureTextProblems(const config::DungeonConfig& dungeons,
                                                          const av::TermTable& texts) {
    std::vector<config::ContentFinding> findings;
    for (const auto* sheet : {&dungeons.dungeons, &dungeons.dungeonTutorial}) {
        const char* sheetName = sheet == &dungeons.dungeons ? "dungeons" : "dungeonTutorial";
        for (const auto& [key, row] : *sheet) {
            const std::string source = fmt::format("DungeonConfig {0} row '{1}'", sheetName, key);
            Need(texts, source, AdventureBattleInterfaceLogic::NodeNameKey(row), findings);
            Need(texts, source, AdventureBattleInterfaceLogic::DifficultyKey(row), findings);
        }
    }
    for (const auto& [key, row] : dungeons.map) {
        Need(texts, fmt::format("DungeonConfig map row '{0}'", key), row.name, findings);
    }
    Need(texts, "DungeonConfig", kStageWord, findings);
    return findings;
}

config::AssetCheck AdventureTextsAssetCheck(std::filesystem::path contentFolder) {
    // The folder is moved into the lambda because the check runs after this function has returned.
    return {"adventure texts", [contentFolder = std::move(contentFolder)](
                                   platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                config::ConfigManager configs(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
                configs.Init();
                const auto dungeons = configs.GetConfig<config::DungeonConfig>();
                if (!dungeons) return;  // the table's own check reports it
                const av::TermTable texts =
                    av::TermTable::Load(contentFolder / std::string(av::LocalizationScope::kTextFolder));
                // Findings are appended, so those already in the caller's list stay.
                for (config::ContentFinding& finding : AdventureTextProblems(*dungeons, texts))
                    findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
