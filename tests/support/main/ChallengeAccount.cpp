/*
 * Runs a shell script once per process to make an account folder, then copies that folder for each
 * caller. The first call to CopyChallengeAccount builds the static MadeAccount, whose constructor
 * leaves either a filled folder or a text in problem. Later calls reuse that outcome, so a failed
 * script is reported again and not retried.
 */
#include "support/main/ChallengeAccount.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/engine/resources/ContentFolder.h"

namespace test_support {
namespace {

// The account made for this process by the script, with the built game; its
// folder goes when the process ends.
class MadeAccount {
public:
    MadeAccount() {
        std::error_code error;
        // The process id keeps test processes running side by side apart; a folder left by an
        // earlier process with the same id is removed before the script runs.
        folder = std::filesystem::temp_directory_path(error) /
                 ("challenge-account-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::remove_all(folder, error);
        // Two levels up from the executable: build/tests/unit gives build.
        const auto buildDir = platform::engine::ThisExecutable().parent_path().parent_path();
        const std::string command = "'" GAME_SOURCE_DIR "/scripts/challenge-account.sh' '" + folder.string() + "' '" +
                                    buildDir.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            problem = "the challenge account's script could not be started";
            return;
        }
        std::string output;
        char buffer[4096];
        // Reads to the end before pclose, so the script cannot stall on a full pipe; with 2>&1 its
        // errors are in the text too.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        const int wait = pclose(pipe);
        if (!WIFEXITED(wait) || WEXITSTATUS(wait) != 0) problem = "the challenge account was not made:\n" + output;
    }
    ~MadeAccount() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    MadeAccount(const MadeAccount&) = delete;
    MadeAccount& operator=(const MadeAccount&) = delete;

    std::filesystem::path folder;
    std::string problem;
};

}  // namespace

std::string CopyChallengeAccount(const std::filesystem::path& folder) {
    static const MadeAccount made;
    if (!made.problem.empty()) return made.problem;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::copy(made.folder, folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              error);
    // A failed create_directories skips the copy, so error still holds the first failure here.
    return error ? "the challenge account could not be copied to " + folder.string() + ": " + error.message()
                 : std::string();
}

}  // namespace test_support
