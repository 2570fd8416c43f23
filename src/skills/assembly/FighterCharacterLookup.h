#pragma once

namespace core {
class Entity;
}

namespace skills {

class Character;

// The skill character a fighter entity carries in its skill component. The
// battle's skill assembly answers it; queries over fighters use it to turn
// entities into the characters skills work with.
class FighterCharacterLookup {
public:
    virtual ~FighterCharacterLookup() = default;

    // None when the entity has no skill component.
    virtual Character* CharacterOf(const core::Entity& entity) const = 0;
};

}  // namespace skills
