// Loading the configuration tables: the registry's read of every table of
// the content (parse, map into the table classes, post-load steps) against
// only parsing the same texts into JSON trees, in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/resources/ContentFolder.h"
#include "platform/json/Json.h"

namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

// Every table text the path asset lists, and the asset itself, read from the
// content folder once.
struct ContentTexts {
    // Keyed the way the registry asks for a table: "Config/" and the file name without its
    // extension, so config/Abc.json is found under "Config/Abc". The path asset has its own key.
    std::map<std::string, std::string> byResourcePath;
    std::vector<std::string> tableTexts;
    // Counts the table texts only, not the path asset, so it matches what the parse pass reads.
    std::size_t bytes = 0;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const ContentTexts& Texts() {
    // A function-local static: the files are read on the first call and later calls return the
    // same object. If the folder is not found the exception leaves it uninitialised, and the next
    // call tries again.
    static const ContentTexts texts = [] {
        const auto folder = platform::engine::FindContentFolder(platform::engine::ThisExecutable());
        if (!folder.Ok()) throw std::runtime_error(folder.ErrorMessage());
        ContentTexts loaded;
        loaded.byResourcePath[config::GameConfigPathScriptableObject::kResourcePath] =
            ReadFile(folder.Value() / "tools" / "GameConfigPath.json");
        for (const auto& entry : fs::directory_iterator(folder.Value() / "config")) {
            if (entry.path().extension() != ".json") continue;
            std::string text = ReadFile(entry.path());
            // The size and the copy are taken first because the text is moved into the map last.
            loaded.bytes += text.size();
            loaded.tableTexts.push_back(text);
            loaded.byResourcePath["Config/" + entry.path().stem().string()] = std::move(text);
        }
        return loaded;
    }();
    return texts;
}

using Clock = std::chrono::steady_clock;

void BM_ConfigTablesLoadAgainstParse(benchmark::State& state) {
    // Fetched before the loop, so no disk read falls into either timed part.
    const ContentTexts& texts = Texts();
    const config::TableTypes& types = config::GameTableTypes();
    double parseSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& text : texts.tableTexts) benchmark::DoNotOptimize(platform::json::Parse(text));
        const auto parsed = Clock::now();

        // A new registry in each iteration, so that no table loaded by an earlier one is reused.
        // Its reader serves copies of the texts in memory; the load time includes that copying but
        // no file access.
        config::ConfigManager registry(
            types,
            [&texts](const std::string& path) -> std::optional<std::string> {
                const auto found = texts.byResourcePath.find(path);
                if (found == texts.byResourcePath.end()) return std::nullopt;
                return found->second;
            },
            "1.0.0");
        registry.Init();
        const auto setup = registry.GetSetup();
        for (const auto& name : setup->configNames) {
            // Names whose data class is not among the known types are skipped here, though the
            // parse pass still covers every text.
            if (const config::TableType* type = types.Find(setup->GetDataClass(name))) {
                benchmark::DoNotOptimize(registry.GetConfig(*type));
            }
        }
        // Read while the registry is still alive, so its destruction is not timed. The parse pass
        // does include freeing each tree.
        const auto loaded = Clock::now();
        parseSeconds += std::chrono::duration<double>(parsed - start).count();
        loadSeconds += std::chrono::duration<double>(loaded - parsed).count();
        state.SetIterationTime(std::chrono::duration<double>(loaded - parsed).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["parse_only_ms"] = parseSeconds / iterations * 1000.0;
    state.counters["load_and_map_ms"] = loadSeconds / iterations * 1000.0;
    // With 0.2 seconds of parsing and 0.5 of loading the ratio is 2.5; a parse time of zero gives
    // 0 instead of a division by zero.
    state.counters["load_to_parse_ratio"] = parseSeconds > 0 ? loadSeconds / parseSeconds : 0.0;
    state.counters["tables"] = static_cast<double>(texts.tableTexts.size());
    state.SetBytesProcessed(static_cast<int64_t>(texts.bytes) * state.iterations());
}

BENCHMARK(BM_ConfigTablesLoadAgainstParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
