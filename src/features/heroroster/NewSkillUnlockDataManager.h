#pragma once

#include <memory>
#include <vector>

#include "config/heroes/ISkillStat.h"

namespace features {

// The skills a level-up opened that the player has not looked at yet, one
// list per kind: they light the hub's skill button and the skill screen's
// tabs until the tab is opened. One instance, registered in core::Service at
// start-up; never saved.
class NewSkillUnlockDataManager final {
public:
    using SkillRows = std::vector<std::shared_ptr<const config::ISkillStat>>;

    // The latest level-up's new skills replace the unseen ones: a level-up
    // without new skills empties the lists.
    void LevelUp(SkillRows active, SkillRows signature, SkillRows passive) {
        activeUnlocked = std::move(active);
        signatureUnlocked = std::move(signature);
        passiveUnlocked = std::move(passive);
    }

    const SkillRows& GetListActiveSkillUnlocked() const { return activeUnlocked; }
    const SkillRows& GetListSignatureSkillUnlocked() const { return signatureUnlocked; }
    const SkillRows& GetListPassiveSkillUnlocked() const { return passiveUnlocked; }

    void SetHasSeenActiveSkill() { activeUnlocked = {}; }
    void SetHasSeenSignatureSkill() { signatureUnlocked = {}; }
    void SetHasSeenPassiveSKill() { passiveUnlocked = {}; }

private:
    SkillRows activeUnlocked;
    SkillRows signatureUnlocked;
    SkillRows passiveUnlocked;
};

}  // namespace features
