#pragma once

#include "helpers/EnumNames.h"

namespace helpers {

// Which initial data a new hero is built from.
enum class CharacterCreationContext {
    Demo = 0,
    Free = 1,
    Paid = 2,
};

constexpr auto EnumNames(CharacterCreationContext) {
    return MakeEnumNames<CharacterCreationContext>("CharacterCreationContext", {
        {CharacterCreationContext::Demo, "Demo"},
        {CharacterCreationContext::Free, "Free"},
        {CharacterCreationContext::Paid, "Paid"},
    });
}

}  // namespace helpers
