/*
 * Builds folder trees under a temporary root and checks which data folder is found for an
 * executable's path, then that the running program can name its own file. Each case has its own
 * root, so one case's folder cannot answer for the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/resources/ContentFolder.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using platform::engine::FindContentFolder;

TEST(ContentFolder, IsFoundBesideTheExecutableOrItsParents) {
    struct Case {
        const char* label;
        const char* dataAt;  // relative to the temporary root; null: none
        const char* executable;
        const char* expected;  // relative to the root; null: failure
    };
    // From build/bin the root is two levels up and data there is still found; from a/b/c/d/e it is
    // five and the search must have given up.
    const Case cases[] = {
        {"beside the executable", "bin/data", "bin/game", "bin/data"},
        {"a build folder in the repository", "data", "build/bin/game", "data"},
        {"the nearest wins", "build/data", "build/bin/game", "build/data"},
        {"too far up", "data", "a/b/c/d/e/game", nullptr},
        {"none at all", nullptr, "build/bin/game", nullptr},
    };
    for (const Case& c : cases) {
        test_support::TempFolder root;
        if (c.dataAt) std::filesystem::create_directories(root.Path() / c.dataAt);
        // Only the folder is made, never the executable: the search works from the path alone.
        std::filesystem::create_directories((root.Path() / c.executable).parent_path());
        const auto found = FindContentFolder(root.Path() / c.executable);
        if (!c.expected) {
            EXPECT_FALSE(found.Ok()) << c.label;
            continue;
        }
        ASSERT_TRUE(found.Ok()) << c.label << ": " << found.ErrorMessage();
        EXPECT_EQ(found.Value(), root.Path() / c.expected) << c.label;
    }
}

TEST(ContentFolder, TheRunningProgramKnowsItsOwnFile) {
    EXPECT_TRUE(std::filesystem::exists(platform::engine::ThisExecutable()));
}

}  // namespace
