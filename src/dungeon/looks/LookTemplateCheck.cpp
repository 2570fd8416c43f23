/*
 * Finds looks in the equipment visual table whose templates cannot be loaded. MissingLookTemplates
 * runs CheckRows over five of the table's row maps and gathers the lines in one list.
 * LookTemplateAssetCheck wraps this as a content check that builds its own configuration from the
 * built-in texts of the store being checked and turns each line into a finding.
 */
#include "dungeon/looks/LookTemplateCheck.h"

#include <fmt/format.h>

#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "platform/engine/resources/AssetStore.h"

namespace dungeon {

namespace {

constexpr const char* kSource = "equipment looks";
// The heroes the visual table has a folder for: groups 1 to 5, sub-id 1.
constexpr int32_t kHeroGroups = 5;

// Tries each row for each hero group and each rarity. A row with folders for two heroes and three
// rarities can add up to six lines.
void CheckRows(const char* kind, const platform::json::OrderedMap<config::EquipmentVisualAvailableInfo>& rows,
               platform::engine::AssetStore& assets, std::vector<std::string>& missing) {
    for (const auto& [key, row] : rows) {
        for (int32_t group = 1; group <= kHeroGroups; ++group) {
            const std::string folder = row.visualFolderParent.GetInfo(group, 1);
            if (folder.empty() || folder == "null") continue;
            // Both ends are included, so a row with equal minimum and maximum is tried once.
            // Counting by integer relies on the rarities having consecutive values.
            for (auto rarity = static_cast<int32_t>(row.MinRarity()); rarity <= static_cast<int32_t>(row.MaxRarity());
                 ++rarity) {
                const std::string path = row.GetVisualPath(group, 1, static_cast<config::Rarity>(rarity));
                if (path.empty() || path.find("null") != std::string::npos) continue;
                // The template is really loaded, so one that is present but fails to load is also
                // listed as missing.
                const platform::engine::AssetResult found = assets.LoadAsset(path, platform::engine::AssetKind::Template);
                if (found.Ok() && found.Value() != nullptr) continue;
                missing.push_back(fmt::format("{0} {1} ({2}) of hero {3}_1: the template '{4}' is missing", kind,
                                              row.visualId, helpers::EnumToString(static_cast<config::Rarity>(rarity)),
                                              group, path));
            }
        }
    }
}

}  // namespace

std::vector<std::string> MissingLookTemplates(const config::EquipmentVisualConfig& visuals,
                                              platform::engine::AssetStore& assets) {
    std::vector<std::string> missing;
    // The order of these calls sets the order of the lines, and within one kind they follow row,
    // hero group and rarity.
    CheckRows("Weapon", visuals.weaponAvailables, assets, missing);
    CheckRows("Cosmetic chest armour", visuals.cosmeticChestArmorAvailables, assets, missing);
    CheckRows("Cosmetic helmet", visuals.cosmeticHelmetAvailables, assets, missing);
    CheckRows("Cosmetic wing", visuals.cosmeticWingAvailables, assets, missing);
    CheckRows("Cosmetic weapon", visuals.cosmeticWeaponAvailables, assets, missing);
    return missing;
}

config::AssetCheck LookTemplateAssetCheck() {
    return {kSource, [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                // The manager lives only for this run of the check. Init has to come before the
                // table is asked for.
                config::ConfigManager configs(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
                configs.Init();
                const auto visuals = configs.GetConfig<config::EquipmentVisualConfig>();
                if (!visuals) return;
                for (std::string& line : MissingLookTemplates(*visuals, assets)) findings.push_back({kSource, std::move(line)});
            }};
}

}  // namespace dungeon
