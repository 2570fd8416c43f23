/*
 * Reads shipped templates from the source tree and gathers the skill records their nodes carry.
 * ShippedSkillRecords parses the text, walks the node tree and feeds each matching component into
 * one record set, new on every call, so a caller may edit it freely.
 */
#include "support/skills/ShippedSkillRecords.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace skills::testing {

// A path without a file gives an empty string, which callers can use to tell that no such template
// exists.
std::string ShippedTemplateText(const std::string& path) {
    std::ifstream file(GAME_SOURCE_DIR "/data/templates/" + path + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::shared_ptr<SkillEventFrameConfig> ShippedSkillRecords(const std::string& templatePath,
                                                           std::string_view recordsType) {
    const auto parsed = platform::engine::SceneTemplate::Parse(templatePath, ShippedTemplateText(templatePath));
    if (!parsed.Ok()) throw std::runtime_error(templatePath + ": " + parsed.ErrorMessage());
    auto records = std::make_shared<SkillEventFrameConfig>();
    std::vector<const platform::engine::TemplateNode*> nodes{&parsed.Value()->Root()};
    while (!nodes.empty()) {
        const auto* node = nodes.back();
        nodes.pop_back();
        for (const auto& component : node->components) {
            if (component.type == recordsType) {
                records->ReadTemplateFields(platform::engine::ComponentFields(component.Fields()));
            }
        }
        // The last child pushed is visited first: a root A with children B and C is read as A, C,
        // B.
        for (const auto& child : node->children) nodes.push_back(&child);
    }
    return records;
}

}  // namespace skills::testing
