/*
 * Builds a content check that reports faults as findings instead of throwing them at its caller
 * where a seed does not parse or a snapshot does not read. It loads the game tables, compares the
 * configured cloud addresses with the functions that exist, then reads the seed file and tests
 * each snapshot against the hero tables. The addresses come first, so their findings stand even
 * when the seed is missing or unreadable.
 */
#include "features/raidboss/CloudSeedContentCheck.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

#include <fmt/format.h>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "platform/WholeFile.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/cloud/functions/FunctionCall.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace cloud_seed_check {

constexpr std::string_view kCloudAddress = "local://cloud/";

// Compares in both directions: each local cloud address must name an existing function under its
// own key, and each function must be addressed by some entry. The configuration is turned into
// JSON so that its fields can be walked by name.
void CheckAddresses(const config::GameConfigConstant* constants, std::vector<config::ContentFinding>& findings) {
    const std::string source = "GameConfigConstant";
    if (constants == nullptr || !constants->config) {
        findings.push_back({source, "Missing the game configuration's constants"});
        return;
    }
    const auto& keys = platform::cloud::functions::CloudFunctions::Keys();
    // The transparent comparison lets the last loop look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> addressed;
    const platform::json::Json written = platform::json::ToJson(*constants->config);
    for (const auto& [key, value] : written.items()) {
        if (!value.is_string()) continue;
        const std::string address = value.get<std::string>();
        // Matches the prefix at position 0 alone; other strings are skipped, as they address no
        // local cloud function.
        if (address.rfind(kCloudAddress, 0) != 0) continue;
        const std::string function = address.substr(kCloudAddress.size());
        if (function != key) findings.push_back({source, fmt::format("The address of {0} names the function '{1}'", key, function)});
        else if (std::find(keys.begin(), keys.end(), function) == keys.end())
            findings.push_back({source, fmt::format("No cloud function answers {0}", key)});
        // Mismatched names are added as well, so a function addressed under the wrong key is not
        // reported a second time as having no address.
        addressed.insert(function);
    }
    for (const std::string_view key : keys)
        if (!addressed.contains(key)) findings.push_back({source, fmt::format("The cloud function {0} has no address", key)});
}

void CheckSnapshot(const std::string& source, const std::string& id, const platform::json::Json& snapshot,
                   const config::HeroConfig* heroes, std::vector<config::ContentFinding>& findings) {
    // An entry with a bad id gets this one finding, and its snapshot is not read.
    if (!platform::cloud::functions::IsCharacterIdKey(id)) {
        findings.push_back({source, fmt::format("'{0}' is no character id", id)});
        return;
    }
    try {
        const auto hero = platform::json::FromJson<userdata::MainCharacterData>(snapshot);
        // Without a hero table, each snapshot that reads is reported as lacking its hero.
        if (heroes == nullptr || heroes->FindHeroAdvanceStats(hero.groupId, hero.subId) == nullptr)
            findings.push_back({source, fmt::format("The snapshot of {0} is hero {1}_{2}, which the hero tables lack", id, hero.groupId, hero.subId)});
    } catch (const std::exception& error) {
        findings.push_back({source, fmt::format("The snapshot of {0} does not read: {1}", id, error.what())});
    }
}

}  // namespace cloud_seed_check

config::AssetCheck CloudSeedContentCheck(const std::filesystem::path& dataFolder) {
    // The folder is captured by value because the check runs after this function has returned.
    return {"cloud seed", [dataFolder](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                using namespace cloud_seed_check;
                config::ConfigManager tables(config::GameTableTypes(), config::BuiltInTextLoader(assets), "");
                tables.Init();
                const auto constants = tables.GetConfig<config::GameConfigConstant>();
                CheckAddresses(constants.get(), findings);
                const std::string source = "cloud/seed.json";
                const std::optional<std::string> text = platform::ReadWholeFile(dataFolder / source);
                if (!text) {
                    findings.push_back({source, "Missing the cloud's seed"});
                    return;
                }
                platform::json::Json seed;
                try {
                    seed = platform::json::Parse(*text);
                } catch (const std::exception& error) {
                    findings.push_back({source, error.what()});
                    return;
                }
                const auto heroes = tables.GetConfig<config::HeroConfig>();
                for (const char* part : {"bots", "players"}) {
                    // One missing part does not hide the other: the loop goes on, so a seed
                    // holding neither yields two findings. Testing contains first also keeps the
                    // lookup from adding the part to the seed.
                    if (!seed.contains(part) || !seed[part].is_object()) {
                        findings.push_back({source, fmt::format("The seed lacks its {0}", part)});
                        continue;
                    }
                    // An entry without a snapshot is handed over as a null value rather than
                    // skipped, so its id is still checked.
                    for (const auto& [id, entry] : seed[part].items())
                        CheckSnapshot(source, id, entry.is_object() && entry.contains("snapshot") ? entry["snapshot"] : platform::json::Json(),
                                      heroes.get(), findings);
                }
            }};
}

}  // namespace features
