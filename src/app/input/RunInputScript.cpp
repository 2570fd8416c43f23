#include "app/input/RunInputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace app {
namespace {

using platform::json::Json;

std::optional<int32_t> WholeNumberOf(const Json& line, const char* key, int64_t low) {
    const auto found = line.find(key);
    if (found == line.end()) return std::nullopt;
    const bool fits = found->is_number_integer() &&
                      !(found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX));
    const int64_t value = fits ? found->get<int64_t>() : low - 1;
    if (value < low || value > INT32_MAX) {
        throw platform::Error(fmt::format("needs a whole '{0}' of {1} to {2}", key, low, INT32_MAX));
    }
    return static_cast<int32_t>(value);
}

// A conflict between an option and the script, or none.
std::string Disagreement(const char* what, const std::optional<int32_t>& option, const std::optional<int32_t>& script) {
    if (!option || !script || *option == *script) return {};
    return fmt::format("the script is of {0} {1}, but --{0} {2} was given", what, *script, *option);
}

}  // namespace

platform::engine::ScriptedInput::OtherLineReader RunInputScript::Reader() {
    return [this](const Json& line, bool first) { Read(line, first); };
}

void RunInputScript::Read(const Json& line, bool first) {
    if (battle::BattleInputLine::IsBattleInputLine(line)) {
        const battle::BattleInputLine read = battle::BattleInputLine::Read(line);
        // Stable: the lines of one tick keep their order.
        const auto at = std::upper_bound(battleInput_.begin(), battleInput_.end(), read.tick,
                                         [](int64_t tick, const battle::BattleInputLine& other) { return tick < other.tick; });
        battleInput_.insert(at, read);
        return;
    }
    if (!line.contains(kSeed) && !line.contains(kNode)) {
        throw platform::Error("needs exactly one of 'tap', 'key', 'drag' and 'ActionType'");
    }
    if (!first) throw platform::Error("has the run's seed and node, which only the first line may have");
    for (const auto& [key, value] : line.items()) {
        if (key != kSeed && key != kNode) throw platform::Error(fmt::format("has an unknown field '{0}'", key));
    }
    identity_.seed = WholeNumberOf(line, kSeed, INT32_MIN);
    identity_.node = WholeNumberOf(line, kNode, 1);
}

std::string RunInputScript::OpeningLine(const RunIdentity& identity) {
    Json line = Json::object();
    if (identity.seed) line[kSeed] = *identity.seed;
    if (identity.node) line[kNode] = *identity.node;
    return platform::json::Dump(line);
}

platform::engine::Result<RunIdentity> ResolveRunIdentity(const RunIdentity& options, const RunIdentity& script) {
    for (const std::string& problem :
         {Disagreement(RunInputScript::kSeed, options.seed, script.seed), Disagreement(RunInputScript::kNode, options.node, script.node)}) {
        if (!problem.empty()) return platform::engine::Failure{problem};
    }
    return RunIdentity{options.seed ? options.seed : script.seed, options.node ? options.node : script.node};
}

}  // namespace app
