// Enum texts of table rows are parsed once and then looked up without
// allocating; rows map into records at a steady rate per row.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core_AllocationCounter.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/FeatureName.h"
#include "helpers/utils/JsonUtils.h"

namespace GAME_FILE_LOCAL {

void BM_EnumParseCached(benchmark::State& state) {
    const std::string text = "ShopBlackFriday";
    (void)helpers::EnumParseUtils::Parse(text, helpers::FeatureName::Mission);
    int sum = 0;
    // Declared after the first Parse, which keeps the one-time work on this text out of the loop's
    // figures.
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) sum += static_cast<int>(helpers::EnumParseUtils::Parse(text, helpers::FeatureName::Mission));
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EnumParseCached);

void BM_EnumParseStrict(benchmark::State& state) {
    const std::string text = "ShopBlackFriday";
    int sum = 0;
    // No parse runs ahead of this loop and no fallback value is passed, unlike in
    // BM_EnumParseCached. The two benchmarks use the same text, so their times can be set side by
    // side.
    for (auto _ : state) sum += static_cast<int>(helpers::EnumParseUtils::ParseStrict<helpers::FeatureName>(text));
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EnumParseStrict);

struct ItemRow {
    std::string name;
    double rate = 0.0;
    int32_t price = 0;
    int32_t tier = 0;

    // The table is a function-local static: the first call builds it, and later calls return a
    // reference to the same object, so its set-up cost is paid once and not per row.
    static const helpers::PropertyTable<ItemRow>& MappedProperties() {
        static const auto table = helpers::PropertyTable<ItemRow>("ItemRow")
                                      .Add("name", &ItemRow::name)
                                      .Add("rate", &ItemRow::rate)
                                      .Add("price", &ItemRow::price)
                                      .Add("tier", &ItemRow::tier);
        return table;
    }
};

void BM_MapJsonToDictionary(benchmark::State& state) {
    std::string text = R"({"version":{"v":1},"items":{)";
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (i > 0) text += ',';
        // Row 0 becomes "row0":{"name":"Item",...}. Two members go beyond a plain match: tier is
        // written as 2.0 although the field is an int32_t, and extra has no entry in
        // MappedProperties.
        text += "\"row" + std::to_string(i) + R"(":{"name":"Item","rate":0.25,"price":1200,"tier":2.0,"extra":"x"})";
    }
    text += "}}";
    for (auto _ : state) {
        auto tables = helpers::Utils::MapJsonToDictionary<ItemRow>(text, "version");
        benchmark::DoNotOptimize(tables.Count());
    }
    // Counts rows and not calls, so the runs with 100 and 10,000 rows give rates that can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MapJsonToDictionary)->Arg(100)->Arg(10000);

}  // namespace
