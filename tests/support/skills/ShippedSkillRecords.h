#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace skills::testing {

// The text of a shipped template, data/templates/<path>.json.
std::string ShippedTemplateText(const std::string& path);

// Every skill record of that component type (the active skills unless
// told) the shipped template's nodes carry, the root's first. Throws
// std::runtime_error naming the template when it does not parse.
std::shared_ptr<SkillEventFrameConfig> ShippedSkillRecords(
    const std::string& templatePath, std::string_view recordsType = "ActiveSkillEventFrameConfig");

}  // namespace skills::testing
