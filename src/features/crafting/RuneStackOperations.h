#pragma once

#include <cstdint>

#include "userdata/records/RuneAndMaterial.h"

namespace app {
struct ConsumeSoulSignal;
}
namespace config {
class RuneConfig;
}
namespace dungeon {
struct AddCharacterSoulSignal;
}
namespace userdata {
class MainCharacterData;
}

// The operations that change a hero's rune stacks, one object per call. Each
// checks everything before it changes anything and throws
// core::InvalidOperationError with an English message for a refusal; the
// commands check the player's input first.
namespace features {

// The shared signals the operations pay and are paid through: the
// combination needs consumeSoul, the sale addSoul.
struct RuneOperationSignals {
    app::ConsumeSoulSignal* consumeSoul = nullptr;
    dungeon::AddCharacterSoulSignal* addSoul = nullptr;
};

// The stacks an operation touched (the hero's own, valid until the rune list
// next grows) and whether it changed them.
struct RuneStackChange {
    userdata::Rune* lowerRune = nullptr;
    userdata::Rune* higherRune = nullptr;
    bool success = false;
};

// Runes of one rarity into runes of the next for souls.
class RuneCombination {
public:
    RuneCombination(const config::RuneConfig& runeConfig, userdata::MainCharacterData& mainCharacterData,
                    userdata::RuneType runeType, userdata::RuneRarity runeRarity, RuneOperationSignals signals);

    // Makes `amount` runes of the next rarity: pays the combine cost through
    // the consume-soul signal, then takes amount × the next rarity's
    // requirement of this rarity. A missing higher stack is made empty
    // before the checks after it.
    RuneStackChange Combine(int32_t amount);

private:
    const config::RuneConfig& runeConfig;
    userdata::MainCharacterData& mainCharacterData;
    userdata::RuneType runeType;
    userdata::RuneRarity runeRarity;
    RuneOperationSignals signals;
};

// Runes of one rarity into runes of the previous, for nothing.
class RuneDisassembling {
public:
    RuneDisassembling(const config::RuneConfig& runeConfig, userdata::MainCharacterData& mainCharacterData,
                      userdata::RuneType runeType, userdata::RuneRarity runeRarity);

    // Breaks `amount` runes into amount × this rarity's disassembling rate
    // of the previous rarity. A missing lower stack is made empty before the
    // checks after it.
    RuneStackChange Disassemble(int32_t amount);

private:
    const config::RuneConfig& runeConfig;
    userdata::MainCharacterData& mainCharacterData;
    userdata::RuneType runeType;
    userdata::RuneRarity runeRarity;
};

// Runes for souls at the table's price of one rune each.
class RuneSelling {
public:
    // A negative count throws core::ArgumentError "Count must be >= 0".
    RuneSelling(const config::RuneConfig& runeConfig, userdata::MainCharacterData& mainCharacterData,
                userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t count,
                RuneOperationSignals signals);

    // Takes the runes and pays count × the one-rune price through the
    // add-soul signal; the stack sold is `lowerRune`.
    RuneStackChange Sell();

private:
    const config::RuneConfig& runeConfig;
    userdata::MainCharacterData& mainCharacterData;
    userdata::RuneType runeType;
    userdata::RuneRarity runeRarity;
    int32_t count;
    RuneOperationSignals signals;
};

}  // namespace features
