/*
 * Finds the opponent's file of a scripted duel and turns its text into the parameter an arena
 * battle starts from. The snapshot is rebuilt without a database, and failures come back as a
 * Result with the path in the text.
 */
#include "app/arena/ArenaDuelFromScript.h"

#include <fmt/format.h>

#include <system_error>

#include "app/arena/ArenaSnapshotServices.h"
#include "battle/templates/HeroRunData.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "platform/WholeFile.h"
#include "userdata/MainCharacterData.h"

namespace app {

std::string ResolveOpponentFile(const std::string& given, const std::optional<std::filesystem::path>& scriptFile) {
    const std::filesystem::path path(given);
    if (path.is_absolute()) return given;
    std::vector<std::filesystem::path> candidates{path};
    if (scriptFile) candidates.push_back(scriptFile->parent_path() / path);
    // Order decides: a file in the current folder wins over one of the same name beside the
    // script. The error_code overloads keep an unreadable path from throwing; it just counts as
    // not found.
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        const std::filesystem::path absolute = std::filesystem::absolute(candidate, error);
        if (!error) return absolute.lexically_normal().string();
    }
    return given;
}

platform::engine::Result<std::shared_ptr<battle::ArenaModeParameter>> DuelAgainstFile(
    platform::inject::InjectionBinder& application, userdata::MainCharacterData& hero, const RunEntry::Duel& duel) {
    const std::optional<std::string> text = platform::ReadWholeFile(duel.opponent);
    if (!text) return platform::engine::Failure{fmt::format("The arena opponent '{0}' cannot be read", duel.opponent)};
    std::string why;
    auto opponent = features::MainCharacterDataStorage::Rebuild(ArenaSnapshotServices(&application, {}), *text, why);
    if (!opponent)
        return platform::engine::Failure{fmt::format("The arena opponent '{0}' is no hero to fight: {1}", duel.opponent, why)};
    // leftData below has an empty owner, so it never deletes the hero, and the caller must keep
    // the hero alive as long as the parameter is used.
    auto parameter = std::make_shared<battle::ArenaModeParameter>();
    // The live record: the duel plays the player's hero as it stands.
    parameter->leftData = std::shared_ptr<userdata::MainCharacterData>(std::shared_ptr<void>(), &hero);
    parameter->rightData = std::move(opponent);
    parameter->ArenaTier = static_cast<battle::ArenaTier>(duel.tier);
    parameter->ArenaDivision = duel.division;
    parameter->rank = duel.rank;
    // Only the last extension is dropped: "foes/bob.v2.json" gives the id "bob.v2".
    parameter->OpponentId = std::filesystem::path(duel.opponent).stem().string();
    return parameter;
}

}  // namespace app
