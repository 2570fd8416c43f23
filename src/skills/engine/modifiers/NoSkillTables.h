#pragma once

#include <string>

#include "skills/engine/modifiers/ModifierEntity.h"

namespace skills {

// The tables of fighters without skills: no skill id is of any kind.
class NoSkillTables final : public SkillTables {
public:
    bool IsSignatureSkill(const std::string&) const override { return false; }
    bool IsPassiveSkill(const std::string&) const override { return false; }
    bool IsActiveSkill(const std::string&) const override { return false; }
    bool IsMonsterSkill(const std::string&) const override { return false; }
};

}  // namespace skills
