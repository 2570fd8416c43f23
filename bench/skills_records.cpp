// Decoding the shipped skill records: every skill of every fighter model,
// read from its text and with its "...String" texts decoded, against only
// parsing the same texts into JSON trees.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core_AllocationCounter.h"
#include "platform/engine/resources/ContentFolder.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

// One skill record as stored: its own text and the texts of its fields.
struct StoredRecord {
    std::string text;
    std::vector<std::string> fieldTexts;
};

// Walks the whole tree and gathers the texts that decoding would have to parse a second time. A
// collected text is kept as it is, so texts nested inside it aren't listed separately.
void CollectFieldTexts(const platform::json::Json& tree, std::vector<std::string>& texts) {
    if (tree.is_array()) {
        for (const auto& element : tree) CollectFieldTexts(element, texts);
        return;
    }
    if (!tree.is_object()) return;
    for (const auto& [key, value] : tree.items()) {
        // The length check leaves out a key that is exactly "String": some name must come before
        // the suffix.
        const bool textField = key.size() > 6 && key.ends_with("String");
        if (textField && value.is_string() && !value.get_ref<const std::string&>().empty()) {
            texts.push_back(value.get<std::string>());
        } else {
            // Empty texts and plain values also come here, and the recursive call returns at once
            // because they are neither array nor object.
            CollectFieldTexts(value, texts);
        }
    }
}

// Reads the content folder on the first call only, and both benchmarks share the result. They call
// it before their timing loops, so file access is never measured. If loading throws, the static
// stays unset and the next call tries again.
const std::vector<StoredRecord>& ShippedRecords() {
    static const std::vector<StoredRecord> records = [] {
        const auto folder = platform::engine::FindContentFolder(platform::engine::ThisExecutable());
        if (!folder.Ok()) throw std::runtime_error(folder.ErrorMessage());
        std::vector<StoredRecord> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Value() / "templates" / "Characters")) {
            if (!entry.path().string().ends_with("_Prefab.json")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const auto model = platform::json::Parse(text.str());
            // A model without components yields an empty array and adds no records.
            for (const auto& component : model.value("components", platform::json::Json::array())) {
                if (!component.contains("skillConfigs")) continue;
                for (const auto& skill : component["skillConfigs"]) {
                    // The text is written back from the parsed tree, so it holds this one skill
                    // and not the whole file it came from.
                    StoredRecord record{platform::json::Dump(skill), {}};
                    CollectFieldTexts(skill, record.fieldTexts);
                    found.push_back(std::move(record));
                }
            }
        }
        // Stops here because an empty list would leave nothing to decode and make the per-record
        // division below divide by zero.
        if (found.empty()) throw std::runtime_error("no skill records under templates/Characters");
        return found;
    }();
    return records;
}

// Call after the allocation count is in: the allocations per record of one
// pass, and the records decoded a second.
void ReportPerRecord(benchmark::State& state, std::size_t records) {
    const double perPass = static_cast<double>(records);
    // The flag divides by the iterations at report time, so the value read here is still the total
    // of the run. A total of 6,000 over 20 records and 10 iterations gives 6,000 / 20 / 10 = 30.
    state.counters["allocs/record"] =
        benchmark::Counter(state.counters["allocs/iter"].value / perPass, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * records));
    state.counters["records"] = perPass;
}

void BM_DecodeShippedSkillRecords(benchmark::State& state) {
    skills::RegisterSkillRecordTypes();
    const auto& records = ShippedRecords();
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            for (const auto& record : records) {
                // Parsing is part of the measured work, so the gap to the parse-only benchmark is
                // the cost of mapping the trees to records.
                auto config = platform::json::FromJson<skills::SkillConfig>(platform::json::Parse(record.text));
                config.OnAfterDeserialize();
                benchmark::DoNotOptimize(config);
            }
        }
    }
    ReportPerRecord(state, records.size());
}
BENCHMARK(BM_DecodeShippedSkillRecords);

void BM_ParseShippedSkillRecordTextsOnly(benchmark::State& state) {
    const auto& records = ShippedRecords();
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            for (const auto& record : records) {
                benchmark::DoNotOptimize(platform::json::Parse(record.text));
                // Parses each collected text once, after the record that contains it.
                for (const auto& text : record.fieldTexts) benchmark::DoNotOptimize(platform::json::Parse(text));
            }
        }
    }
    ReportPerRecord(state, records.size());
}
BENCHMARK(BM_ParseShippedSkillRecordTextsOnly);

}  // namespace
