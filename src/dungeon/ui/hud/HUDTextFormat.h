#pragma once

#include <string>
#include <string_view>

#include "battle/view/HUDConfig.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/enums/SkillEnums.h"

namespace dungeon {

// The word key of a blocked hit, shown before its number.
inline constexpr const char* kBlockWordKey = "INGAME_STATUS_BLOCK";

// A number as a floating text shows it: a positive value is "+" and the
// value rounded to the nearest integer, ties to even; zero and negative
// values show their magnitude rounded the same way, with no sign.
std::string FloatingNumberText(float value);

// The text formatted through format at its "{0}"; the text itself when the
// format is empty.
std::string ApplyTextFormat(std::string_view format, std::string_view text);

// The number style of a damage type: magical, pure, else plain damage.
battle::HUDTextType GetDmgTextType(config::DamageType damageType);

// What a health change shows as its number: the style and the text.
struct DamageNumber {
    battle::HUDTextType style;
    std::string text;
};

// The number of a health change on a fighter of that side: the amount
// truncated toward zero, its magnitude between the prefix and suffix of the
// first rule that holds (heal, ally blocked, ally, blocked, defence-ignoring
// critical, defence-ignoring, critical, magical, pure, plain). blockWord is
// the localised block word.
DamageNumber ComposeDamageNumber(const battle::ChangeHpParameter& change, bool isAlly, std::string_view blockWord);

}  // namespace dungeon
