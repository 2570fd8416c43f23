#pragma once

#include <memory>
#include <string>

#include "skills/engine/EngineTypes.h"

namespace skills {

class EventFrame;
class Skill;

// Makes the skill objects of a fighter, and the frames skills add at run
// time. The base class provides none of them: each fails with a
// not-implemented error unless a subclass overrides it.
class SkillFactory {
public:
    virtual ~SkillFactory() = default;

    // A new skill object for the id, not yet cast: a fresh object on every
    // call, since one id may run several times at once.
    virtual std::shared_ptr<Skill> Create(const std::string& skillId);
    // A Damage frame, for skills that add damage frames while they run.
    virtual std::unique_ptr<EventFrame> CreateDamageFrame(const EventFrameConfig& efc, float scaleTime, int waveOrder,
                                                          float waveInterval);
    // A SpawnMonster frame firing at frame seconds.
    virtual std::unique_ptr<EventFrame> CreateSpawnMonsterFrame(const EventFrameConfig& efc, float frame);
};

}  // namespace skills
