#pragma once

// What content rules share, and the rules of the battle tables (constants,
// heroes, monsters, dungeons, equipment generation). A rule is registered
// with its table class (see TableRule in config/registry/TableTypes.h).

#include <fmt/format.h>

#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableTypes.h"
#include "helpers/utils/TextUtils.h"

namespace config {

using Findings = std::vector<std::string>;

// Runs `check`; an error it throws becomes a finding prefixed by `where`.
template <class Check>
void Expect(Findings& findings, const std::string& where, Check check) {
    try {
        check();
    } catch (const std::exception& error) {
        findings.push_back(fmt::format("{0}: {1}", where, error.what()));
    }
}

// Runs `check(row)`, or `check(where, row)`, for every row of a dictionary,
// each as an Expect of where = "<dictionary> row '<key>'".
template <class Row, class Check>
void ExpectRows(Findings& findings, const std::string& dictionary, const OrderedMap<Row>& rows, Check check) {
    for (const auto& [key, row] : rows) {
        const std::string where = fmt::format("{0} row '{1}'", dictionary, key);
        Expect(findings, where, [&, &row = row] {
            if constexpr (std::is_invocable_v<Check&, const Row&>) {
                check(row);
            } else {
                check(where, row);
            }
        });
    }
}

// Level rows keyed by group, sub-id and level as their own fields say.
template <class Rows>
void ExpectRowKeys(Findings& findings, const std::string& sheet, const Rows& rows) {
    for (const auto& [key, row] : rows) {
        if (key != helpers::Utils::GetGroupSubSkillId(row.groupId, row.id, row.level)) {
            findings.push_back(fmt::format("{0} row '{1}': its row says group {2} sub-id {3} level {4}", sheet, key,
                                           row.groupId, row.id, row.level));
        }
    }
}

void CheckConstants(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckHeroes(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckMonsters(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDungeons(const IConfig& table, ConfigManager& configs, Findings& findings);
// Bundle names become file names: each must be plain and match its key.
void CheckAssetBundles(const IConfig& table, ConfigManager& configs, Findings& findings);
// The table-set version is a dotted list of at least four whole numbers.
void CheckVersionConstant(const IConfig& table, ConfigManager& configs, Findings& findings);
// Every equipment generation table, cosmetic ones included.
void CheckEquipmentGeneration(const IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
