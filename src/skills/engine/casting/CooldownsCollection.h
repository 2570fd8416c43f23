#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/casting/Cooldown.h"

namespace skills {

// A fighter's cooldowns by skill id, for the skill buttons and the AI. The
// cooldowns are the same objects the casting requirements hold. One per
// fighter, made in the memory an ended fighter's left.
class CooldownsCollection : public platform::memory::RecycledObject<CooldownsCollection> {
public:
    // Stores or replaces. An empty id fails with "SkillId is null", a missing
    // cooldown with "Cooldown is null" (the id is tested first).
    void AddCooldown(const std::string& skillId, std::shared_ptr<Cooldown> cd);
    bool TryGetCooldown(const std::string& skillId, std::shared_ptr<Cooldown>& cd) const;

private:
    // Shared with the casting requirements that run them.
    std::map<std::string, std::shared_ptr<Cooldown>> cooldownBySkillId;
};

}  // namespace skills
