#pragma once

#include <memory>

namespace skills {

class Character;
class EventFrame;
class Modifier;

// Turns the buff of a Buff frame into a modifier for one target.
class BuffFactory {
public:
    virtual ~BuffFactory() = default;

    // False: nothing for this target (its success roll failed, for example)
    // and modifier is to be ignored. True: modifier is a new modifier the
    // caller attaches to the target.
    virtual bool Create(const EventFrame& ef, Character& caster, Character& target,
                        std::shared_ptr<Modifier>& modifier) = 0;
};

}  // namespace skills
