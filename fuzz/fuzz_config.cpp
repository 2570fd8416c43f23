// One configuration table as the game loads it, beside the shipped tables: its
// text read into its class, the post-load step, then the content rule of its
// class, run as the content check runs it. An input is the table's name as the
// table path asset lists it, a line break, and the table's text. After each
// input the shipped text of that class is mapped again, so every input meets
// the same tables.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "FuzzCheck.h"
#include "config/ConfigTables.h"
#include "config/check/ContentRules.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"

namespace {

struct ShippedContent {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{GAME_DATA_DIR, queue};
    config::ConfigManager configs{config::GameTableTypes(), config::BuiltInTextLoader(assets), ""};
    // The text each class holds once every listed table is mapped; tables
    // of one class replace each other in list order, as in the game.
    std::map<std::type_index, std::string> shippedText;

    ShippedContent() {
        configs.Init();
        for (const auto& name : configs.GetSetup()->configNames) {
            const config::TableType* type = Find(name);
            auto text = config::BuiltInTextLoader(assets)(config::ConfigManager::FOLDER + name);
            if (!type || !text) continue;
            configs.MapConfig(*type, *text);
            shippedText.insert_or_assign(type->id, std::move(*text));
        }
    }

    const config::TableType* Find(const std::string& name) {
        return configs.Types().Find(configs.GetSetup()->GetDataClass(name));
    }
};

ShippedContent* content = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    content = new ShippedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::AsText(data, size);
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const config::TableType* type = content->Find(std::string(input.substr(0, lineEnd)));
    if (!type) return 0;

    auto& configs = content->configs;
    configs.MapConfig(*type, std::string(input.substr(lineEnd + 1)));
    if (const auto table = configs.GetConfig(*type)) {
        if (const config::TableRule rule = configs.Types().RuleOf(*type)) {
            // As the content check runs it: an error the rule throws is a finding.
            config::Findings findings;
            config::Expect(findings, "the check stopped", [&] { rule(*table, configs, findings); });
        }
    }
    const auto shipped = content->shippedText.find(type->id);
    configs.MapConfig(*type, shipped != content->shippedText.end() ? shipped->second : std::string("{}"));
    return 0;
}
