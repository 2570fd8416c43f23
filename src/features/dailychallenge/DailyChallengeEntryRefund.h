#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "dungeon/ports/DailyChallengeEntryGiveBack.h"

namespace app {
struct AddCharacterCrystalSignal;
}
namespace dungeon {
class HeroInventory;
}

namespace features {

// The latest daily-challenge entry and the crystals paid for it, kept so
// that an entry whose battle could not be set up is given back: the entry
// no longer counts for the day, the crystals return to the hero and the
// account is saved. An entry is given back at most once; with none kept
// the give-back is logged and changes nothing.
class DailyChallengeEntryRefund final : public dungeon::DailyChallengeEntryGiveBack {
public:
    static constexpr const char* kSourceText = "Challenge.EntryGivenBack";

    struct Services {
        // The current hero.
        dungeon::HeroInventory* inventory = nullptr;
        app::AddCharacterCrystalSignal* addCrystal = nullptr;
        std::function<void()> requestSave;
    };

    // A missing service throws "{0} is null".
    explicit DailyChallengeEntryRefund(Services services);

    // An entry went in, free (0) or paid with that many crystals; it
    // replaces any entry kept before.
    void RecordEntry(int32_t paidCrystals);
    void GiveBackEntry() override;

private:
    Services services;
    std::optional<int32_t> paidCrystals;
};

}  // namespace features
