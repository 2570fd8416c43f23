#pragma once

#include <cstdint>
#include <string>

#include "battle/view/ModifierVisualInfo.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"

namespace features {

// The status icon of a daily-challenge buff: the buff's own icon, with the
// number of times the buff was taken ("x2" from the second time on). It has
// no time.
class ChallengeModifierVisualInfo final : public battle::IModifierVisualInfo {
public:
    ChallengeModifierVisualInfo(config::BuffType buffType, std::string icon)
        : type(TransferType(buffType)), icon(std::move(icon)) {}

    // The icon kind of a buff type; Invalid for a value without one.
    static battle::ModifierVisualType TransferType(config::BuffType buffType);

    float TimeRemaining() const override { return 0.0f; }
    battle::ModifierVisualType Type() const override { return type; }
    bool IsPassive() const override { return true; }
    bool HasCustomIcon() const override { return true; }
    std::string Icon() const override { return icon; }
    bool HasCustomText() const override { return true; }
    std::string Text() const override { return stack < 2 ? std::string() : "x" + std::to_string(stack); }

    void AddStack(int32_t count) { stack += count; }
    int32_t Stack() const { return stack; }

private:
    battle::ModifierVisualType type;
    std::string icon;
    int32_t stack = 1;
};

}  // namespace features
