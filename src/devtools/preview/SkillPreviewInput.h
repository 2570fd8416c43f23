#pragma once

#include <string>
#include <utility>
#include <vector>

namespace battle {
class CharacterInput;
}

namespace devtools::preview {

// What the preview binds of the fighter it watches: the fighter's input
// state and every skill id it has, active then passive.
class SkillPreviewInput {
public:
    // The input belongs to the fighter's entity and must outlive the record.
    SkillPreviewInput(battle::CharacterInput& characterInput, std::vector<std::string> skillIds)
        : characterInput(characterInput), skillIds(std::move(skillIds)) {}

    // The frame step: it changes nothing.
    void Update() {}

    battle::CharacterInput& characterInput;
    std::vector<std::string> skillIds;
};

}  // namespace devtools::preview
