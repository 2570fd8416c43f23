/*
 * Maps the daily challenge table from JSON and answers lookups on it. Each row type lists its JSON
 * names once in a static field table, and the table's own list joins them into one document. After
 * mapping, OnMapValue processes the stages; from then on the const lookups find rows by id,
 * difficulty or stage order. Most lookups hand out pointers into the table, so these must not
 * outlive it or a reload of its rows.
 */
#include "config/dungeon/daily/DailyChallengeConfig.h"

#include <algorithm>

#include "config/dungeon/ModeTableRules.h"
#include "config/registry/MakeTableType.h"

namespace config {
namespace {

// Finds a row by the decimal text of its id; the row's own id field is not compared. On a miss the
// caller's pointer is left as it was, so the returned bool must be tested, or the pointer set
// beforehand to a usable default.
template <class Row>
bool FindRow(const OrderedMap<Row>& rows, int32_t id, const Row*& found) {
    const Row* row = rows.Find(std::to_string(id));
    if (row) found = row;
    return row != nullptr;
}

}  // namespace

const FieldTable<DailyChallengeConfig::Constants>& DailyChallengeConfig::Constants::JsonFields() {
    using S = Constants;
    // Built on the first call and shared afterwards. The quoted names are the ones used in the
    // JSON, so a member can be renamed freely while its string stays the same.
    static const auto fields = FieldTable<S>("DailyChallengeConfig.Constants")
                                   .Field("enableResurrectionInDungeon", &S::enableResurrectionInDungeon)
                                   .Field("highestDifficulty", &S::highestDifficulty)
                                   .Field("defaultStageId", &S::defaultStageId)
                                   .Field("maxBuffOptions", &S::maxBuffOptions)
                                   .Field("freeEntriesPerDay", &S::freeEntriesPerDay);
    return fields;
}

// Parses the text on each call instead of keeping the result, so it follows the mapped field
// without a second value to keep in step.
ScenarioDifficulty DailyChallengeConfig::Constants::GetHighestDifficulty() const {
    return ParseDifficultyLogged(highestDifficulty);
}

const FieldTable<DailyChallengeConfig::Dungeon>& DailyChallengeConfig::Dungeon::JsonFields() {
    using S = Dungeon;
    // The fields common to all dungeon infos come from IDungeonInfo, so only those particular to
    // this mode are listed here.
    static const auto fields = FieldTable<S>("DailyChallengeConfig.Dungeon")
                                   .Members(IDungeonInfo::CommonFields())
                                   .Field("keyRequire", &S::keyRequire)
                                   .Field("powerSuggestion", &S::powerSuggestion);
    return fields;
}

ScenarioDifficulty DailyChallengeConfig::Dungeon::GetDifficulty() const { return ParseDifficultyLogged(difficulty); }

// Gives a run its own copy with other stages, since the table row is shared and must stay as
// loaded. All other fields carry over.
DailyChallengeConfig::Dungeon DailyChallengeConfig::Dungeon::WithStageIds(std::vector<int32_t> runStageIds) const {
    Dungeon run = *this;
    run.stageIds = std::move(runStageIds);
    return run;
}

const FieldTable<DailyChallengeConfig::Sample>& DailyChallengeConfig::Sample::JsonFields() {
    using S = Sample;
    static const auto fields = FieldTable<S>("DailyChallengeConfig.Sample")
                                   .Field("id", &S::id)
                                   .Field("spawner", &S::spawner)
                                   .Field("stageId", &S::stageId);
    return fields;
}

const FieldTable<DailyChallengeConfig::Round>& DailyChallengeConfig::Round::JsonFields() {
    using S = Round;
    static const auto fields = FieldTable<S>("DailyChallengeConfig.Round")
                                   .Field("id", &S::id)
                                   .Field("enabled", &S::enabled)
                                   .Field("order", &S::order)
                                   .Field("samples", &S::samples)
                                   .Field("atkScale", &S::atkScale)
                                   .Field("defScale", &S::defScale)
                                   .Field("hpScale", &S::hpScale)
                                   .Field("delayChangeRound", &S::delayChangeRound)
                                   .Field("buffIds", &S::buffIds);
    return fields;
}

const FieldTable<DailyChallengeConfig::Buff>& DailyChallengeConfig::Buff::JsonFields() {
    using S = Buff;
    static const auto fields = FieldTable<S>("DailyChallengeConfig.Buff")
                                   .Field("id", &S::id)
                                   .Field("type", &S::type)
                                   .Field("power", &S::power)
                                   .Field("nameLocalize", &S::nameLocalize)
                                   .Field("descLocalize", &S::descLocalize)
                                   .Field("icon", &S::icon);
    return fields;
}

const FieldTable<DailyChallengeConfig::Entry>& DailyChallengeConfig::Entry::JsonFields() {
    static const auto fields = FieldTable<Entry>("DailyChallengeConfig.Entry")
                                   .Field("entry", &Entry::entry)
                                   .Field("cost", &Entry::cost);
    return fields;
}

const FieldTable<DailyChallengeConfig::Pool>& DailyChallengeConfig::Pool::JsonFields() {
    static const auto fields = FieldTable<Pool>("DailyChallengeConfig.Pool")
                                   .Field("groupId", &Pool::groupId)
                                   .Field("id", &Pool::id)
                                   .Field("initCount", &Pool::initCount);
    return fields;
}

const TableType& DailyChallengeConfig::Type() {
    static const TableType type = MakeTableType<DailyChallengeConfig>("DailyChallengeConfig");
    return type;
}

const FieldTable<DailyChallengeConfig>& DailyChallengeConfig::JsonFields() {
    using S = DailyChallengeConfig;
    static const auto fields = FieldTable<S>("DailyChallengeConfig")
                                   .Field("constants", &S::constants)
                                   .Field("dungeons", &S::dungeons)
                                   .Field("samples", &S::samples)
                                   .Field("rounds", &S::rounds)
                                   .Field("stages", &S::stages)
                                   .Field("buffs", &S::buffs)
                                   .Field("entries", &S::entries)
                                   .Field("pools", &S::pools);
    return fields;
}

// Handles the goals and losing conditions of every stage, which have to be mapped before this can
// run.
void DailyChallengeConfig::OnMapValue(const std::string&) {
    for (auto [key, stage] : stages) {
        stage.ProcessGoals();
        stage.ProcessLosingConditions();
    }
}

// Compares parsed difficulties, not their text, and parses them again on every call.
const DailyChallengeConfig::Dungeon* DailyChallengeConfig::GetDungeonByDifficulty(ScenarioDifficulty difficulty) const {
    return FindFirst(dungeons, [&](const auto& dungeon) { return dungeon.GetDifficulty() == difficulty; });
}

bool DailyChallengeConfig::FindDungeonById(int32_t id, const Dungeon*& dungeon) const { return FindRow(dungeons, id, dungeon); }

bool DailyChallengeConfig::FindStageById(int32_t id, const config::Stage*& stage) const { return FindRow(stages, id, stage); }

bool DailyChallengeConfig::FindSampleById(int32_t id, const Sample*& sample) const { return FindRow(samples, id, sample); }

bool DailyChallengeConfig::FindRoundById(int32_t id, const Round*& round) const { return FindRow(rounds, id, round); }

bool DailyChallengeConfig::FindBuffById(int32_t id, const Buff*& buff) const { return FindRow(buffs, id, buff); }

// The one place that decides which rounds can be played: enabled and with at least one sample. It
// builds a new list on each call, but the pointers in it refer to the table's rows.
std::vector<const DailyChallengeConfig::Round*> DailyChallengeConfig::GetRounds() const {
    std::vector<const Round*> playable;
    for (const auto& [key, round] : rounds) {
        if (round.enabled && !round.samples.empty()) playable.push_back(&round);
    }
    // The stable sort keeps rounds of equal order in table order, so the sequence is the same on
    // every call.
    std::stable_sort(playable.begin(), playable.end(), [](const Round* a, const Round* b) { return a->order < b->order; });
    return playable;
}

// Stage orders count from 1, and those past the end stay on the last playable round. With 3
// rounds, order 1 gives index 0, while order 5 gives min(5, 3) - 1 = 2. The position in the sorted
// list counts, not the round's order field, so orders 10, 20 and 30 behave the same.
const DailyChallengeConfig::Round* DailyChallengeConfig::GetRoundByStageOrder(int32_t stageOrder) const {
    const std::vector<const Round*> playable = GetRounds();
    // Both tests protect the index below: order 0 would wrap around when 1 is subtracted, a
    // negative order would become a huge size, and an empty list has no last round.
    if (stageOrder < 1 || playable.empty()) return nullptr;
    return playable[std::min<std::size_t>(static_cast<std::size_t>(stageOrder), playable.size()) - 1];
}

// Returns the entry by value, so the caller holds no pointer into the table.
DailyChallengeConfig::Entry DailyChallengeConfig::GetEntry(int32_t entryCount) const { return PickEntry(entries, entryCount); }

// Both ids must match, and the first matching row in table order wins. A pool without a row gets a
// count of 1 instead of an error.
int32_t DailyChallengeConfig::GetInitCount(int32_t groupId, int32_t id) const {
    for (const auto& [key, pool] : pools) {
        if (pool.groupId == groupId && pool.id == id) return pool.initCount;
    }
    return 1;
}

}  // namespace config
