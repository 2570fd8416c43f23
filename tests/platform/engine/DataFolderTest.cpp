#include "platform/engine/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/platform/ScopedEnvironment.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

struct FolderCase {
    const char* name;
    std::optional<std::string> xdgDataHome;  // nullopt: unset
    std::optional<std::string> home;
    std::optional<std::string> explicitFolder;
    std::string expected;  // empty: resolution fails
};

class DataFolderResolution : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderResolution, FollowsTheExplicitFolderThenXdgThenHome) {
    const FolderCase& c = GetParam();
    test_support::ScopedEnvironment environment;
    auto apply = [&](const char* variable, const std::optional<std::string>& value) {
        if (value) {
            environment.Set(variable, *value);
        } else {
            environment.Unset(variable);
        }
    };
    apply("XDG_DATA_HOME", c.xdgDataHome);
    apply("HOME", c.home);

    auto folder = ResolveDataFolder(c.explicitFolder);

    if (c.expected.empty()) {
        EXPECT_FALSE(folder.Ok());
        EXPECT_FALSE(folder.ErrorMessage().empty());
    } else {
        ASSERT_TRUE(folder.Ok()) << folder.ErrorMessage();
        EXPECT_EQ(folder.Value(), std::filesystem::path(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderResolution,
    testing::Values(
        FolderCase{"XdgSet", "/xdg/data", "/home/ann", std::nullopt, "/xdg/data/sideview-rpg"},
        FolderCase{"XdgUnset", std::nullopt, "/home/ann", std::nullopt, "/home/ann/.local/share/sideview-rpg"},
        FolderCase{"XdgEmpty", "", "/home/ann", std::nullopt, "/home/ann/.local/share/sideview-rpg"},
        FolderCase{"XdgRelativeIsIgnored", "data", "/home/ann", std::nullopt,
                   "/home/ann/.local/share/sideview-rpg"},
        FolderCase{"ExplicitWinsOverXdg", "/xdg/data", "/home/ann", "/srv/game", "/srv/game"},
        FolderCase{"ExplicitIsNormalised", std::nullopt, "/home/ann", "/srv/./game/../play", "/srv/play"},
        FolderCase{"ExplicitEmptyFails", "/xdg/data", "/home/ann", "", ""},
        FolderCase{"NothingSetFails", std::nullopt, std::nullopt, std::nullopt, ""},
        FolderCase{"RelativeHomeFails", std::nullopt, "home", std::nullopt, ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(DataFolderResolution, RelativeExplicitFolderIsTakenFromTheWorkingDirectory) {
    auto folder = ResolveDataFolder(std::string("saves"));
    ASSERT_TRUE(folder.Ok()) << folder.ErrorMessage();
    EXPECT_EQ(folder.Value(), (std::filesystem::current_path() / "saves").lexically_normal());
}

}  // namespace
}  // namespace platform::engine
