#pragma once

#include "skills/assembly/FighterCharacterLookup.h"

namespace devtools {

// The fighters of a bench's empty battle: no entity is one.
class NoFighters final : public skills::FighterCharacterLookup {
public:
    skills::Character* CharacterOf(const core::Entity&) const override { return nullptr; }
};

}  // namespace devtools
