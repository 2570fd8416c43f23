#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/MissingKeyError.h"
#include "config/registry/TableMaps.h"

// Rules that several battle-mode tables share.
namespace config {

// A ScenarioDifficulty member name or number; anything else is logged with
// the parser's message and stack trace and reads as NORMAL.
ScenarioDifficulty ParseDifficultyLogged(std::string_view text);

// The text with every occurrence of `part` removed.
std::string RemoveAll(std::string_view text, std::string_view part);

// Appends a non-empty AI tag and its non-empty category (the part before
// the first "_") to the lists, each once.
void AddBehaviour(const std::string& aiTag, std::vector<std::string>& behaviours, std::vector<std::string>& categories);

// The cost row of the entryCount-th entry of a day: the row with the
// greatest entry not above the count (of equal ones the later in text
// order), else a row of entry 1 costing 0. Rows have `entry` and `cost`.
template <class Entry>
Entry PickEntry(const OrderedMap<Entry>& entries, int32_t entryCount) {
    Entry chosen{};
    chosen.entry = 1;
    chosen.cost = 0;
    for (const auto& [key, row] : entries) {
        if (row.entry <= entryCount && row.entry >= chosen.entry) chosen = row;
    }
    return chosen;
}

// The sheet of a season: the season itself, else the greatest season above
// 0 and below it, else season 0; none of them is a MissingKeyError.
template <class Sheet>
const Sheet& ResolveSeason(const std::map<int32_t, Sheet>& seasons, int32_t seasonId) {
    if (const auto exact = seasons.find(seasonId); exact != seasons.end()) return exact->second;
    const Sheet* lower = nullptr;
    for (const auto& [season, sheet] : seasons) {
        if (season > 0 && season < seasonId) lower = &sheet;
    }
    if (lower) return *lower;
    if (const auto zero = seasons.find(0); zero != seasons.end()) return zero->second;
    throw MissingKeyError("0");
}

// Sheets of rows per difficulty, in the order the text gives them.
template <class Row>
class DifficultySheets {
public:
    using Sheet = OrderedMap<Row>;

    // A difficulty given twice throws ConfigDataError.
    void Add(ScenarioDifficulty difficulty, Sheet sheet);
    // The sheet of the greatest listed difficulty not above the asked one,
    // else NORMAL's; without those a MissingKeyError.
    const Sheet& SheetFor(ScenarioDifficulty difficulty) const;
    const std::vector<std::pair<ScenarioDifficulty, Sheet>>& All() const { return sheets_; }

private:
    std::vector<std::pair<ScenarioDifficulty, Sheet>> sheets_;
};

// Fails a post-load step for a difficulty whose sheet was given already.
[[noreturn]] void ThrowDuplicatedSheet(std::string_view what);

template <class Row>
void DifficultySheets<Row>::Add(ScenarioDifficulty difficulty, Sheet sheet) {
    for (const auto& [listed, rows] : sheets_) {
        if (listed == difficulty) ThrowDuplicatedSheet(helpers::EnumToString(difficulty));
    }
    sheets_.emplace_back(difficulty, std::move(sheet));
}

template <class Row>
const typename DifficultySheets<Row>::Sheet& DifficultySheets<Row>::SheetFor(ScenarioDifficulty difficulty) const {
    const Sheet* best = nullptr;
    ScenarioDifficulty bestDifficulty = ScenarioDifficulty::NORMAL;
    for (const auto& [listed, rows] : sheets_) {
        if (listed <= difficulty && (!best || listed > bestDifficulty)) {
            best = &rows;
            bestDifficulty = listed;
        }
    }
    if (best) return *best;
    throw MissingKeyError(helpers::EnumToString(ScenarioDifficulty::NORMAL));
}

}  // namespace config
