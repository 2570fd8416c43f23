/*
 * Builds the asset check that follows the relic table to its skill templates and gathers problems
 * as findings. The returned callback reads the table and passes each valid row to
 * CheckRelicTemplate, which loads the template, decodes its records through RecordsOf and checks
 * their keys, classes and extras. An unreadable table ends the check, while a bad row or template
 * ends only its own part, so one run can report several problems.
 */
#include "skills/heroes/Ancient/RelicSkillCheck.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/SkillExtrasCheck.h"

namespace skills::Ancient {
namespace {

constexpr const char* kRelicTable = "Config/AncientEquipmentConfig";
constexpr const char* kRecordsType = "ActiveSkillEventFrameConfig";

// The records of the template's root, decoded; a text that does not decode
// throws, naming the skill and field.
std::vector<std::unique_ptr<SkillEventFrameConfig>> RecordsOf(const platform::engine::SceneTemplate& relic) {
    std::vector<std::unique_ptr<SkillEventFrameConfig>> found;
    for (const auto& component : relic.Root().components) {
        // Components of other types are passed over, so the result may be empty; the caller then
        // reports that no record has the key.
        if (component.type != kRecordsType) continue;
        found.push_back(std::make_unique<SkillEventFrameConfig>());
        found.back()->ReadTemplateFields(platform::engine::ComponentFields(component.Fields()));
    }
    return found;
}

void CheckRelicTemplate(platform::engine::AssetStore& assets, int number, int level,
                        std::vector<config::ContentFinding>& findings) {
    // Skill 7012 at level 3 gives 'Skills/Equipments/Ancients/7012/7012_3'.
    const std::string path = fmt::format("Skills/Equipments/Ancients/{0}/{0}_{1}", number, level);
    const std::string source = "templates/" + path + ".json";
    const auto relic = assets.Load<platform::engine::SceneTemplate>(path);
    if (!relic) {
        findings.push_back({kRelicTable, fmt::format("relic skill {0} at level {1} has no template '{2}'", number,
                                                     level, path)});
        return;
    }
    // Declared outside the try block because the model below points into these records until the
    // extras are checked.
    std::vector<std::unique_ptr<SkillEventFrameConfig>> records;
    try {
        records = RecordsOf(*relic);
    } catch (const std::exception& error) {
        // One record that fails to decode refuses the whole template, since the records decoded
        // before it are lost with the exception.
        findings.push_back({source, fmt::format("its skill records are refused: {0}", error.what())});
        return;
    }
    // For skill 7012 the key is '0_0_7012'; the level is not part of it.
    const std::string id = fmt::format("0_0_{0}", number);
    std::vector<FighterSkillRecords> model;
    bool keyed = false;
    for (const auto& component : records) {
        // Added before the key is compared, so the extras check is given every record component,
        // not just those with the relic's key.
        model.push_back({path, component.get()});
        for (const SkillConfig& skill : component->SkillConfigs()) {
            if (skill.skillStatsId != id) continue;
            // Set before the class is looked up, so a keyed skill with an unbuilt class is not
            // also reported as missing.
            keyed = true;
            // The registry is asked for the full name, while the finding shows the name as the
            // config spells it.
            const std::string fullName = DefaultSkillFactory::ConstructSkillClassFullName(skill.skillClassName);
            if (!SkillClassRegistry::Shipped().IsBuilt(fullName)) {
                findings.push_back({source, fmt::format("skill '{0}' names the class '{1}', which is not built", id,
                                                        skill.skillClassName)});
            }
        }
    }
    if (!keyed) findings.push_back({source, fmt::format("it holds no skill record keyed '{0}'", id)});
    CheckSkillExtras(model, source, findings);
}

}  // namespace

config::AssetCheck RelicSkillAssetCheck() {
    return {"relic skills", [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                RegisterSkillRecordTypes();
                const auto table = assets.Load<platform::engine::TextAsset>(kRelicTable);
                if (!table) {
                    findings.push_back({kRelicTable, "the relic table cannot be read"});
                    return;
                }
                // Declared outside the try block so that the parsed rows outlive it.
                platform::json::Json rows;
                try {
                    rows = platform::json::Parse(table->Text());
                } catch (const std::exception& error) {
                    findings.push_back({kRelicTable, fmt::format("the relic table is refused: {0}", error.what())});
                    return;
                }
                const auto stats = rows.find("activeSkillStats");
                // A table without an activeSkillStats object ends the check with no finding.
                if (stats == rows.end() || !stats->is_object()) return;
                for (const auto& [key, row] : stats->items()) {
                    const auto number = row.find("skillId");
                    const auto level = row.find("level");
                    // Both fields must be found before their types are read, as an end iterator
                    // must not be dereferenced. A level of 1.5 or "1" is refused like a missing
                    // one.
                    if (number == row.end() || level == row.end() || !number->is_number_integer() ||
                        !level->is_number_integer()) {
                        findings.push_back({kRelicTable, fmt::format("the row '{0}' has no skillId or level", key)});
                        continue;
                    }
                    // Runs once per row, so a skill listed at three levels has three templates
                    // checked.
                    CheckRelicTemplate(assets, number->get<int>(), level->get<int>(), findings);
                }
            }};
}

}  // namespace skills::Ancient
