#pragma once

#include <cstdint>
#include <string>

#include "core/ListenerList.h"

namespace skills {

class Skill;

// The battle-wide notice hub the fighters report casts to.
class BattleObserver {
public:
    using CastSkillListeners = core::ListenerList<void(int32_t entityId, const std::string& skillId)>;

    virtual ~BattleObserver() = default;

    virtual void NotifyCastSkill(int32_t entityId, const std::string& skillId, Skill& skill) = 0;
    virtual void NotifyCastSkill(int32_t entityId, const std::string& skillId) = 0;
    virtual void NotifySkillChannelingFinish(int32_t entityId, const std::string& skillId) = 0;
    // The listeners told by the second cast notice.
    virtual CastSkillListeners& OnCastSkill() = 0;
};

}  // namespace skills
