/*
 * Answers each of four skill classification questions by looking the id up in a public set that
 * the test fills. The sets are independent, so an id may sit in several at once, and an unlisted
 * id is in none.
 */
#pragma once

#include <set>
#include <string>

#include "skills/engine/modifiers/ModifierEntity.h"

namespace skills::testing {

// Skill ids classified by listing them.
class FakeSkillTables : public SkillTables {
public:
    bool IsSignatureSkill(const std::string& id) const override { return signature.contains(id); }
    bool IsPassiveSkill(const std::string& id) const override { return passive.contains(id); }
    bool IsActiveSkill(const std::string& id) const override { return active.contains(id); }
    bool IsMonsterSkill(const std::string& id) const override { return monster.contains(id); }

    std::set<std::string> signature;
    std::set<std::string> passive;
    std::set<std::string> active;
    std::set<std::string> monster;
};

}  // namespace skills::testing
