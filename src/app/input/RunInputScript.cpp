/*
 * Reads the game's own lines of an input script, writes the opening and ending lines of a record,
 * and settles a run's identity from options and script. Each line the platform's reader hands over
 * goes through Read, which sorts it into battle input, the end tick, a heard touch or the opening
 * line, and throws a platform::Error on anything else. Battle input and heard touches are kept in
 * tick order whatever order they arrive in. ResolveRunIdentity then merges what the opening line
 * gave with the options.
 */
#include "app/input/RunInputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/json/Json.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace app {
namespace {

using platform::json::Json;

// How a record names each mode: the mode's word, the key of what it entered
// and the option that enters it straight from the title (none: only the
// hub's screens enter it).
struct ModeNames {
    RunEntry::Mode mode;
    const char* word;
    const char* idKey;
    const char* option;
};

constexpr std::array<ModeNames, 4> kModes{{
    {RunEntry::Mode::Node, "node", RunInputScript::kNode, "--node"},
    {RunEntry::Mode::TowerFloor, "tower", RunInputScript::kFloor, "--floor"},
    {RunEntry::Mode::DailyChallenge, "daily", RunInputScript::kChallenge, nullptr},
    {RunEntry::Mode::RaidRoom, "raid", RunInputScript::kRaid, nullptr},
}};

// The mode must have a row in the table, as the search result is not checked. An arena duel has
// none, which is why OpeningLine deals with a duel before it asks for names.
const ModeNames& NamesOf(RunEntry::Mode mode) {
    return *std::find_if(kModes.begin(), kModes.end(), [mode](const ModeNames& names) { return names.mode == mode; });
}

// Serves twice: one of these keys makes a line an opening line, and any key outside the list is
// refused in it. A new opening key must be added here to be read at all.
constexpr std::array<const char*, 12> kOpeningKeys{
    RunInputScript::kSeed,   RunInputScript::kMode,  RunInputScript::kNode, RunInputScript::kFloor,
    RunInputScript::kChallenge, RunInputScript::kRaid, RunInputScript::kRounds, RunInputScript::kFrom,
    RunInputScript::kArena,  RunInputScript::kTier,  RunInputScript::kDivision, RunInputScript::kRank};

// The keys only an arena duel's opening line has.
constexpr std::array<const char*, 4> kDuelKeys{RunInputScript::kArena, RunInputScript::kTier, RunInputScript::kDivision,
                                               RunInputScript::kRank};

// The whole number in [low, INT32_MAX], or the refusal naming the key.
int32_t WholeNumber(const Json& value, const char* key, int64_t low) {
    // Large unsigned values are ruled out before the conversion to a signed type, where
    // 18446744073709551615 would turn into -1 and pass as a seed. A number with a fraction part,
    // even 3.0, is not an integer to the JSON library.
    const bool fits = value.is_number_integer() &&
                      !(value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX));
    // One below the lowest allowed value stands for "does not fit", so the single range check
    // below refuses it. In 64 bits this cannot overflow, even for INT32_MIN.
    const int64_t number = fits ? value.get<int64_t>() : low - 1;
    if (number < low || number > INT32_MAX) {
        throw platform::Error(fmt::format("needs a whole '{0}' of {1} to {2}", key, low, INT32_MAX));
    }
    return static_cast<int32_t>(number);
}

std::optional<int32_t> WholeNumberOf(const Json& line, const char* key, int64_t low) {
    const auto found = line.find(key);
    // Only a missing key gives no value; a key that is there with a wrong value, null included,
    // throws.
    if (found == line.end()) return std::nullopt;
    return WholeNumber(*found, key, low);
}

// More rounds than any challenge table holds.
constexpr std::size_t kMostRounds = 1000;

std::vector<int32_t> RoundsOf(const Json& line) {
    const auto found = line.find(RunInputScript::kRounds);
    if (found == line.end() || !found->is_array() || found->size() > kMostRounds) {
        throw platform::Error(fmt::format("needs the daily challenge's 'rounds', a list of at most {0} ids", kMostRounds));
    }
    std::vector<int32_t> rounds;
    // The rounds keep their order and may repeat, and an empty list is accepted; each id must be
    // at least 1.
    for (const Json& round : *found) rounds.push_back(WholeNumber(round, RunInputScript::kRounds, 1));
    return rounds;
}

// An arena duel's opening line: its opponent's file and rank.
RunEntry::Duel DuelOf(const Json& line) {
    for (const char* key : {RunInputScript::kMode, RunInputScript::kNode, RunInputScript::kFloor,
                            RunInputScript::kChallenge, RunInputScript::kRounds, RunInputScript::kFrom}) {
        // Refused rather than ignored, so a line mixing two kinds of entry is not half read.
        if (line.contains(key)) throw platform::Error(fmt::format("has '{0}', which an arena duel does not have", key));
    }
    RunEntry::Duel duel;
    const Json& opponent = line.at(RunInputScript::kArena);
    if (!opponent.is_string() || opponent.get_ref<const std::string&>().empty())
        throw platform::Error("needs the 'arena' opponent's hero file as a text");
    duel.opponent = opponent.get<std::string>();
    if (const auto tier = line.find(RunInputScript::kTier); tier != line.end()) {
        const auto named = tier->is_string() ? helpers::EnumValueOf<userdata::ArenaTier>(tier->get_ref<const std::string&>())
                                             : std::nullopt;
        // UNDIFINED is a value of the enum but no tier to play in, so it is refused like an
        // unknown name.
        if (!named || *named == userdata::ArenaTier::UNDIFINED)
            throw platform::Error("needs a 'tier' of \"BRONZE\", \"SILVER\", \"GOLD\", \"PLATINUM\", \"DIAMOND\" or \"CHAMPION\"");
        duel.tier = static_cast<int32_t>(*named);
    }
    if (const auto division = line.find(RunInputScript::kDivision); division != line.end()) {
        duel.division = WholeNumber(*division, RunInputScript::kDivision, 1);
        // WholeNumber checks only the lower end and the int32 limit, so the upper bound needs its
        // own test: 0 fails there, 6 fails here.
        if (duel.division > 5) throw platform::Error("needs a whole 'division' of 1 to 5");
    }
    // A tier, division or rank that is missing leaves the default of Duel.
    if (const auto rank = WholeNumberOf(line, RunInputScript::kRank, 0)) duel.rank = *rank;
    return duel;
}

// The option that enters the entry from the title, as given: "--floor 2".
std::string OptionText(const RunEntry& entry) { return fmt::format("{0} {1}", NamesOf(entry.mode).option, entry.id); }

// A conflict between the options' entry and the script's, or none.
std::string EntryDisagreement(const RunIdentity& options, const RunIdentity& script) {
    // Only two stated entries can conflict; if either side names none, the other's is taken.
    if (!options.entry || !script.entry) return {};
    const RunEntry& asked = *options.entry;
    const RunEntry& recorded = *script.entry;
    // The mode comes first, because ids of different modes say nothing about each other: node 3
    // and floor 3 must not count as the same.
    if (asked.mode != recorded.mode) {
        return fmt::format("the script is a record of {0}, but {1} was given", recorded.Name(), OptionText(asked));
    }
    if (asked.id != recorded.id) {
        return fmt::format("the script is of {0} {1}, but {2} was given", NamesOf(asked.mode).idKey, recorded.id,
                           OptionText(asked));
    }
    // An option enters straight from the title, so it conflicts with a walk from the hub even when
    // mode and id agree.
    if (script.fromHub) {
        return fmt::format("the script is a record of {0} walked to from the hub, but {1} was given", recorded.Name(),
                           OptionText(asked));
    }
    return {};
}

}  // namespace

std::string RunInputScript::EndedLine(int64_t tick) {
    Json line = Json::object();
    line[kEnded] = tick;
    return platform::json::Dump(line);
}

platform::engine::ScriptedInput::OtherLineReader RunInputScript::Reader() {
    // The reader holds this object's address, so the object must neither move nor go while the
    // script is being read.
    return [this](const Json& line, bool first) { Read(line, first); };
}

void RunInputScript::Read(const Json& line, bool first) {
    if (battle::BattleInputLine::IsBattleInputLine(line)) {
        const battle::BattleInputLine read = battle::BattleInputLine::Read(line);
        // Stable: the lines of one tick keep their order.
        const auto at = std::upper_bound(battleInput_.begin(), battleInput_.end(), read.tick,
                                         [](int64_t tick, const battle::BattleInputLine& other) { return tick < other.tick; });
        // Goes in after the last line of its own tick: with ticks 3, 5 and 8 held, another 5 lands
        // just before the 8.
        battleInput_.insert(at, read);
        return;
    }
    if (line.is_object() && line.contains(kEnded)) {
        // The line may hold this key alone; a tick or a seed beside it is refused.
        if (line.size() != 1) throw platform::Error(fmt::format("has more than the '{0}' tick of the recorded run", kEnded));
        const Json& ended = line.at(kEnded);
        const int64_t most = platform::engine::MainLoop::kMaxTicks;
        // The unsigned test comes first for the same reason as in WholeNumber: a huge value must
        // not wrap to a negative one. Both 0 and the limit itself are allowed.
        const bool whole = ended.is_number_integer() &&
                           !(ended.is_number_unsigned() && ended.get<uint64_t>() > static_cast<uint64_t>(most)) &&
                           ended.get<int64_t>() >= 0 && ended.get<int64_t>() <= most;
        if (!whole) throw platform::Error(fmt::format("needs a whole '{0}' tick of 0 to {1}", kEnded, most));
        endedAt_ = ended.get<int64_t>();
        return;
    }
    if (HeardTouch::IsHeardTouchLine(line)) {
        const HeardTouch read = HeardTouch::Read(line);
        const auto at = std::upper_bound(heardTouches_.begin(), heardTouches_.end(), read.tick,
                                         [](int64_t tick, const HeardTouch& other) { return tick < other.tick; });
        // Tick order matters here: RunInput walks this list with one index and stops at the first
        // touch of a later tick.
        heardTouches_.insert(at, read);
        return;
    }
    // A line that is not an object contains no key, so it ends at the error below and ReadOpening
    // gets objects only.
    const bool opening = std::any_of(kOpeningKeys.begin(), kOpeningKeys.end(),
                                     [&line](const char* key) { return line.contains(key); });
    if (!opening) throw platform::Error("needs exactly one of 'tap', 'key', 'drag' and 'ActionType'");
    // The identity is thus read once, at the top, and a later line cannot change it.
    if (!first) throw platform::Error("has the run's seed and entry, which only the first line may have");
    ReadOpening(line);
}

void RunInputScript::ReadOpening(const Json& line) {
    for (const auto& [key, value] : line.items()) {
        if (std::find(kOpeningKeys.begin(), kOpeningKeys.end(), key) == kOpeningKeys.end())
            throw platform::Error(fmt::format("has an unknown field '{0}'", key));
    }
    // Read before the kinds of entry part ways, so each of them may carry a seed. Any int32 will
    // do, negative ones too.
    identity_.seed = WholeNumberOf(line, kSeed, INT32_MIN);
    // The 'arena' key alone decides for a duel, before any mode is looked for.
    if (line.contains(kArena)) {
        identity_.entry = RunEntry{RunEntry::Mode::ArenaDuel, 0, {}, DuelOf(line)};
        return;
    }
    for (const char* key : kDuelKeys) {
        if (line.contains(key)) throw platform::Error(fmt::format("has '{0}', which only an arena duel's line has", key));
    }
    const auto mode = line.find(kMode);
    if (mode == line.end()) {
        // The first records named only a node, entered from the title.
        for (const char* key : {kFloor, kChallenge, kRaid, kRounds, kFrom}) {
            if (line.contains(key))
                throw platform::Error(fmt::format("has '{0}', which only a record that names its '{1}' has", key, kMode));
        }
        // A line with only a seed passes here and leaves the entry empty, for the options to name.
        if (const auto node = WholeNumberOf(line, kNode, 1)) identity_.entry = RunEntry{RunEntry::Mode::Node, *node, {}};
        return;
    }
    const auto names = std::find_if(kModes.begin(), kModes.end(), [&mode](const ModeNames& names) {
        return mode->is_string() && mode->get_ref<const std::string&>() == names.word;
    });
    if (names == kModes.end()) throw platform::Error("needs a 'mode' of \"node\", \"tower\", \"daily\" or \"raid\"");
    RunEntry entry{names->mode, 0, {}};
    for (const ModeNames& other : kModes) {
        // The rows are compared by address, which works because the loop refers to the table's own
        // elements; a copy would never equal the chosen row and its own id key would be refused.
        if (&other != &*names && line.contains(other.idKey))
            throw platform::Error(fmt::format("has '{0}', which a record of mode \"{1}\" does not have", other.idKey, names->word));
    }
    const auto id = WholeNumberOf(line, names->idKey, 1);
    // WholeNumberOf throws on a wrong value but lets a missing one through, and with a mode named
    // the id is required.
    if (!id) throw platform::Error(fmt::format("needs a whole '{0}' of 1 to {1}", names->idKey, INT32_MAX));
    entry.id = *id;
    // The rounds go with this mode only: required here, refused for the others.
    if (entry.mode == RunEntry::Mode::DailyChallenge) {
        entry.rounds = RoundsOf(line);
    } else if (line.contains(kRounds)) {
        throw platform::Error(fmt::format("has '{0}', which only a daily challenge has", kRounds));
    }
    const auto from = line.find(kFrom);
    const bool fromHub = from != line.end() && *from == "hub";
    // The missing key is tested first, as the iterator must not be read then. There is no default:
    // a record that names its mode must say where the run was entered from.
    if (from == line.end() || (!fromHub && *from != "title"))
        throw platform::Error(fmt::format("needs '{0}' of \"title\" or \"hub\"", kFrom));
    // A null option marks a mode that cannot be entered from the title, so a raid from "hub"
    // passes and one from "title" is refused.
    if (!fromHub && !names->option) {
        throw platform::Error(
            fmt::format("has a {0} entered from the title, which only the hub's screens enter", entry.Name()));
    }
    // Stored only after every check has passed, so a refused line leaves no partly read entry
    // behind.
    identity_.entry = std::move(entry);
    identity_.fromHub = fromHub;
}

std::string RunInputScript::OpeningLine(const RunIdentity& identity) {
    Json line = Json::object();
    if (identity.seed) line[kSeed] = *identity.seed;
    // A duel is tested first: it is written with keys of its own and without mode or 'from', which
    // DuelOf would refuse.
    if (identity.entry && identity.entry->duel) {
        const RunEntry::Duel& duel = *identity.entry->duel;
        line[kArena] = duel.opponent;
        // Written by name, since DuelOf looks the tier up by its name and refuses a number.
        line[kTier] = helpers::EnumToString(static_cast<userdata::ArenaTier>(duel.tier));
        line[kDivision] = duel.division;
        line[kRank] = duel.rank;
    } else if (identity.entry) {
        const ModeNames& names = NamesOf(identity.entry->mode);
        line[kMode] = names.word;
        line[names.idKey] = identity.entry->id;
        if (identity.entry->mode == RunEntry::Mode::DailyChallenge) line[kRounds] = identity.entry->rounds;
        line[kFrom] = identity.fromHub ? "hub" : "title";
    }
    return platform::json::Dump(line);
}

platform::engine::Result<RunIdentity> ResolveRunIdentity(const RunIdentity& options, const RunIdentity& script) {
    // Seeds conflict only when both are given and differ; the same seed given twice is fine.
    if (options.seed && script.seed && *options.seed != *script.seed) {
        return platform::engine::Failure{
            fmt::format("the script is of seed {0}, but --seed {1} was given", *script.seed, *options.seed)};
    }
    if (std::string problem = EntryDisagreement(options, script); !problem.empty())
        return platform::engine::Failure{std::move(problem)};
    // The entry and where it was entered from are taken from the same side, so an option's entry
    // never gets the script's walk from the hub. The seed is chosen apart: --seed 5 with a script
    // that names only node 12 gives seed 5 and node 12, and with no seed on either side it stays
    // empty.
    const RunIdentity& entered = options.entry ? options : script;
    return RunIdentity{options.seed ? options.seed : script.seed, entered.entry, entered.fromHub};
}

std::string ReplayMismatch(const RunIdentity& recorded, const std::optional<RunEntry>& entered) {
    // An empty text means nothing to report. Only a record entered from the hub is compared, and
    // only when both entries are known.
    if (!recorded.fromHub || !recorded.entry || !entered || *entered == *recorded.entry) return {};
    return fmt::format("The record is of {0}, but its replay entered {1}", recorded.entry->Describe(),
                       entered->Describe());
}

}  // namespace app
