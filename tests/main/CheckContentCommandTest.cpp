/*
 * Runs the built game as a separate process with its content check, on a copy of the content
 * holding one deliberately broken rule. A temporary install puts the executable beside a link to
 * that copy, and the test then reads the exit status and the combined output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/resources/ContentFolder.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;

// The built game installed with its content beside it (bin/game, bin/data),
// as the check finds content from where the game is.
class InstalledGame {
public:
    explicit InstalledGame(const fs::path& content) {
        // The game is looked up relative to the test's own executable, in bin beside the folder
        // that holds it.
        const fs::path built = platform::engine::ThisExecutable().parent_path().parent_path() / "bin" / "game";
        fs::create_directories(root.Path() / "bin");
        game = root.Path() / "bin" / "game";
        std::error_code linked;
        // A hard link cannot cross file systems; the error_code overload reports that without
        // throwing, and the copy below takes over.
        fs::create_hard_link(built, game, linked);
        if (linked) fs::copy_file(built, game);
        fs::create_directory_symlink(content, root.Path() / "bin" / "data");
    }

    // Exit status and everything written.
    std::pair<int, std::string> Run(const std::string& arguments) const {
        // popen captures standard output alone, so standard error is merged into it.
        const std::string command = "'" + game.string() + "' " + arguments + " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return {-1, output};
        char buffer[4096];
        // Reads to the end before pclose, because closing early could cut off a game that is still
        // writing.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        const int wait = pclose(pipe);
        // pclose gives a wait status, not the exit code; a game ended by a signal yields -1, as
        // does a failed popen.
        return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, output};
    }

private:
    test_support::TempFolder root;
    fs::path game;
};

TEST(CheckContentCommand, NamesTheFileAndRowOfARuleAHitCannotUse) {
    test_support::ContentCopy copy;
    copy.EditJson("templates/Characters/Group_1/1/1_1_Prefab.json", [](platform::json::Json& model) {
        // The expected message names modifierConfigs[0], so this skill must have no modifiers
        // before the push.
        platform::json::Json& skill = model["components"][0]["skillConfigs"][28];
        skill["modifierConfigs"].push_back(
            platform::json::Json{{"triggerType", 0}, {"modifierType", 15}, {"castSkillConfigString", R"({"skillOrder":0})"}});
    });
    const auto [status, output] = InstalledGame(copy.WholeFolder()).Run("--check-content");
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("templates/Characters/Group_1/1/1_1_Prefab: node '"), std::string::npos) << output;
    EXPECT_NE(output.find("skill 28 ('1_1_1001'), modifierConfigs[0]: cast-skill order 0 names no active skill slot"),
              std::string::npos)
        << output;
}

}  // namespace GAME_FILE_LOCAL
