#pragma once

#include <string>

#include "platform/json/Json.h"

namespace test_support {

// The content file of a fighter model "group_sub".
std::string ModelFile(const std::string& key);
// The skill record of that id on a model, wherever its component lists it;
// throws std::runtime_error when there is none.
platform::json::Json& SkillRecord(platform::json::Json& model, const std::string& skillId);
// The model's first component of that type; throws std::runtime_error when
// there is none.
platform::json::Json& ComponentOf(platform::json::Json& model, const std::string& type);

}  // namespace test_support
