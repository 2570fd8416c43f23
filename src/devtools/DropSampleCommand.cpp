/*
 * Runs a drop sampling from the command line's target text to the printed report. The text is
 * parsed into a kind and an id, the config tables are loaded from the content folder, and the
 * matching row supplies the odds for a DropSampling. Bad target text is answered before anything
 * is loaded; later failures arrive as exceptions and end in one error line and status 1.
 */
#include "devtools/DropSampleCommand.h"

#include <charconv>
#include <exception>
#include <memory>
#include <ostream>

#include "config/ConfigTables.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "devtools/DropSampling.h"
#include "dungeon/drops/DungeonEquipmentDropConfig.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/DirectoryAssetStore.h"

namespace devtools {
namespace {

struct SampleTarget {
    std::string kind;
    int32_t id = 0;
};

// Splits at the first colon: "random:12" gives kind "random" and id 12. "12", "random:",
// "random:12x" and "other:12" are refused, as is a number too large for int32_t. On false the
// target may already be partly filled.
bool ParseTarget(const std::string& what, SampleTarget& target) {
    const auto colon = what.find(':');
    if (colon == std::string::npos) return false;
    target.kind = what.substr(0, colon);
    const char* first = what.data() + colon + 1;
    const char* last = what.data() + what.size();
    const auto [end, error] = std::from_chars(first, last, target.id);
    return error == std::errc() && end == last && first != last && (target.kind == "random" || target.kind == "dungeon");
}

// Both kinds roll with the equipment drop config of hero group 1; the target only chooses the
// grade, rarity and type odds and the visual category. An id without a row throws.
DropSampling SamplingOf(const SampleTarget& target, int32_t count, config::ConfigManager& configs) {
    const auto hero = config::GenerateEquipmentLogic(configs, 1);
    auto roll = std::make_shared<config::DefaultEquipmentDropLogic>(hero->GetEquipmentDropConfig());
    if (target.kind == "random") {
        const auto* definition = hero->RandomEquipmentConfig().FindRandomEquipment(target.id);
        if (definition == nullptr) throw std::runtime_error("no random equipment " + std::to_string(target.id));
        using Generator = config::AbsCharacterGenerateEquipmentLogic;
        // The definition holds percentages, which are converted to drop configs here; a dungeon
        // row below hands over its drop configs directly.
        return DropSampling(count, Generator::Convert(definition->GradeDropPercentages()),
                            Generator::Convert(definition->RarityDropPercentages()),
                            Generator::Convert(definition->TypeDropPercentages()), definition->GetVisualCategory(),
                            std::move(roll));
    }
    const dungeon::DefaultDungeonEquipmentDropConfig drops(configs.GetConfig<config::JsonDungeonDropConfig>());
    std::unique_ptr<dungeon::DungeonDropConfig> row;
    if (!drops.FindDungeonDropConfig(target.id, row)) {
        throw std::runtime_error("no dungeon drop row " + std::to_string(target.id));
    }
    return DropSampling(count, row->ShowGradesDropConfig(), row->ShowRaritiesDropConfig(), row->ShowTypesDropConfig(),
                        "equipment", std::move(roll));
}

}  // namespace

int RunDropSample(const std::string& what, int32_t count, int32_t seed, const std::filesystem::path& contentFolder,
                  std::ostream& out, std::ostream& errors) {
    SampleTarget target;
    if (!ParseTarget(what, target)) {
        errors << "--drop-sample needs random:ID or dungeon:ID, not '" << what << "'\n";
        return 1;
    }
    try {
        // Declaration order matters: the store is given the queue and the configs are given a
        // loader over the store, so each is destroyed before what it was built on.
        platform::engine::MainThreadQueue queue;
        platform::engine::DirectoryAssetStore assets(contentFolder, queue);
        config::ConfigManager configs(config::GameTableTypes(), config::BuiltInTextLoader(assets), "developer");
        // Must come before SamplingOf, which looks its rows up in these tables.
        configs.Init();
        auto sampling = SamplingOf(target, count, configs);
        platform::engine::Random generator(seed);
        sampling.DoSample(generator);
        // Written only after all the rolls are done, so a roll that throws leaves no partial
        // report in `out`. A count of 0 or less rolls nothing and still prints a report, with a
        // drop count of 0.
        for (const auto& line : sampling.GetReport().Lines()) out << line << '\n';
        return 0;
    } catch (const std::exception& error) {
        errors << "drop sample failed: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace devtools
