/*
 * Turns a run's entry into the text that logs and summaries show.
 */
#include "app/run/RunEntry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace app {

std::string RunEntry::Name() const {
    switch (mode) {
        case Mode::TowerFloor: return fmt::format("tower floor {0}", id);
        case Mode::DailyChallenge: return fmt::format("daily challenge {0}", id);
        case Mode::ArenaDuel: return fmt::format("arena duel with {0}", duel ? duel->opponent : "nobody");
        case Mode::RaidRoom: return fmt::format("raid room {0}", id);
        case Mode::Node: break;
    }
    // Reached by a node, and by a mode value outside the enum.
    return fmt::format("node {0}", id);
}

std::string RunEntry::Describe() const {
    if (mode != Mode::DailyChallenge) return Name();
    // With id 4 and no rounds this reads "daily challenge 4 of rounds none".
    return fmt::format("{0} of rounds {1}", Name(), rounds.empty() ? "none" : fmt::format("{}", fmt::join(rounds, ", ")));
}

}  // namespace app
