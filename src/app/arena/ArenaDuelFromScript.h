#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/run/RunEntry.h"
#include "platform/engine/Result.h"

namespace battle {
struct ArenaModeParameter;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// The opponent's file of a duel a script names: an absolute path as given;
// a relative one looked for in the current folder, then beside the script;
// the first that exists, made absolute (a record names it so, wherever it
// is replayed from). Given back unchanged when neither exists.
std::string ResolveOpponentFile(const std::string& given, const std::optional<std::filesystem::path>& scriptFile);

// The duel of the hero (left) against the hero snapshot the file holds
// (right), with the duel's tier, division and rank; the opponent's id is
// the file's name. Fails naming the file: unreadable, too large, not a hero
// snapshot, or a hero the game cannot field.
platform::engine::Result<std::shared_ptr<battle::ArenaModeParameter>> DuelAgainstFile(
    platform::inject::InjectionBinder& application, userdata::MainCharacterData& hero, const RunEntry::Duel& duel);

}  // namespace app
