/*
 * Collects the sprite names that the look tables and rarity helpers can produce, and reports those
 * that no interface atlas holds. CheckItemIcons loads the atlases, maps three tables from their
 * JSON files and passes each name to one IconReport, which drops blanks and repeats.
 * ItemIconAssetCheck wraps this as a named content check.
 */
#include "dungeon/ui/screen/ItemIconCheck.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "config/ConfigTables.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/InterfaceTemplateCheck.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "helpers/EnumNames.h"
#include "platform/WholeFile.h"
#include "platform/ui/Atlas.h"

namespace dungeon {

namespace {

// Reports each sprite of a table that no atlas holds, once.
class IconReport {
public:
    // Keeps references to both arguments, so the atlases and the findings list must outlive the
    // report.
    IconReport(const platform::ui::AtlasLibrary& atlases, std::vector<config::ContentFinding>& findings)
        : atlases_(atlases), findings_(findings) {}

    void Need(const std::string& source, const std::string& sprite) {
        // The source is part of the key: a sprite named twice by one table is reported once, but
        // one missing from both pet tables gives a finding for each. The key is stored before the
        // atlas lookup, so repeats skip the lookup too.
        if (sprite.empty() || !reported_.insert(source + "/" + sprite).second) return;
        if (!atlases_.FindHolding(sprite))
            findings_.push_back({source, fmt::format("the battle screen shows '{0}', which no atlas holds", sprite)});
    }

private:
    const platform::ui::AtlasLibrary& atlases_;
    std::vector<config::ContentFinding>& findings_;
    std::set<std::string> reported_;
};

void NeedEquipmentIcons(const config::EquipmentVisualConfig& looks, IconReport& report) {
    // A new equipment map in the look table must be added to this list, or its icons go unchecked.
    for (const auto* kind : {&looks.helmetAvailables, &looks.weaponAvailables, &looks.chestArmorAvailables,
                             &looks.pantAvailables, &looks.amuletAvailables, &looks.ringAvailables,
                             &looks.cosmeticHelmetAvailables, &looks.cosmeticWeaponAvailables,
                             &looks.cosmeticChestArmorAvailables, &looks.cosmeticWingAvailables,
                             &looks.ancientAvailables}) {
        for (const auto& [key, look] : *kind)
            for (const std::string& icon : look.icon.GetAllConfig()) report.Need("config/EquipmentVisualConfig", icon);
    }
}

}  // namespace

std::vector<config::ContentFinding> CheckItemIcons(const std::filesystem::path& dataFolder) {
    std::vector<config::ContentFinding> findings;
    platform::ui::AtlasLibrary atlases;
    // Without the atlases every sprite would seem to be missing, so the check ends here with the
    // findings gathered so far.
    if (!LoadInterfaceAtlases(dataFolder, atlases, findings)) return findings;
    // The tables' own faults are the table checks' findings; a table that
    // does not read gives no icons here.
    config::ConfigManager tables(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                 "content check");
    const std::filesystem::path folder = dataFolder / "config";
    // A file that cannot be read is skipped, and its GetConfig below then gives null and adds no
    // icons.
    if (auto text = platform::ReadWholeFile(folder / "PetVisualConfig.json")) tables.MapConfig<config::PetVisualConfig>(std::move(*text));
    if (auto text = platform::ReadWholeFile(folder / "PetConfig.json")) tables.MapConfig<config::PetConfig>(std::move(*text));
    if (auto text = platform::ReadWholeFile(folder / "EquipmentVisualConfig.json"))
        tables.MapConfig<config::EquipmentVisualConfig>(std::move(*text));

    // Writes into the same list the atlas loader was given, so both kinds of finding are returned
    // together.
    IconReport report(atlases, findings);
    if (const auto pets = tables.GetConfig<config::PetVisualConfig>())
        for (const auto& [key, look] : pets->pets) report.Need("config/PetVisualConfig", look.icon);
    if (const auto pets = tables.GetConfig<config::PetConfig>())
        for (const auto& [key, skill] : pets->skillStats) report.Need("config/PetConfig", skill.icon);
    if (const auto equipment = tables.GetConfig<config::EquipmentVisualConfig>()) NeedEquipmentIcons(*equipment, report);
    // These names come from code and not from a table. Walking the enum's members means a new
    // rarity needs both a pet frame and an equipment background in the atlases.
    for (const auto& rarity : EnumNames(config::Rarity{}).members) {
        report.Need("ui/atlases", PetRaritySprite(rarity.value));
        report.Need("ui/atlases", EquipmentRaritySprite(rarity.value));
    }
    return findings;
}

config::AssetCheck ItemIconAssetCheck(std::filesystem::path dataFolder) {
    return {"battle screen icons",
            [folder = std::move(dataFolder)](platform::engine::AssetStore&, std::vector<config::ContentFinding>& findings) {
                // The atlases and tables are read from the folder again on each run; the asset
                // store passed in is not used.
                for (auto& finding : CheckItemIcons(folder)) findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
