/*
 * Builds the path of a fighter model's content file from its key and searches a parsed model for
 * one record. Both searches return references into the caller's JSON, so an edit through them
 * changes that model.
 */
#include "support/config/FighterModelJson.h"

#include <stdexcept>

namespace test_support {

std::string ModelFile(const std::string& key) {
    // The key splits at its first underscore: "1_2" gives
    // "templates/Characters/Group_1/2/1_2_Prefab.json".
    const auto separator = key.find('_');
    return "templates/Characters/Group_" + key.substr(0, separator) + "/" + key.substr(separator + 1) + "/" + key +
           "_Prefab.json";
}

platform::json::Json& SkillRecord(platform::json::Json& model, const std::string& skillId) {
    for (platform::json::Json& component : model["components"]) {
        if (!component.contains("skillConfigs")) continue;
        for (platform::json::Json& skill : component["skillConfigs"]) {
            if (skill["skillStatsId"] == skillId) return skill;
        }
    }
    throw std::runtime_error("no skill record " + skillId);
}

platform::json::Json& ComponentOf(platform::json::Json& model, const std::string& type) {
    for (platform::json::Json& component : model["components"]) {
        if (component["type"] == type) return component;
    }
    throw std::runtime_error("no component " + type);
}

}  // namespace test_support
