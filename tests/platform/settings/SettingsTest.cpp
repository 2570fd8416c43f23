/*
 * Checks how Settings::Load merges a folder's settings.json with a list of key=value overrides,
 * and how the result reads back through Text, Switch, Has and Keys. The tests work in temporary
 * folders of their own, so no load sees another's file. Loads that must fail go through MessageOf,
 * which turns the thrown platform::Error into text for a table of cases to search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/settings/Settings.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using platform::Settings;
namespace fs = std::filesystem;

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& error) {
        return error.what();
    }
    // Reached when the action threw nothing, so a load that wrongly succeeds fails the message
    // search.
    return "no platform::Error";
}

TEST(Settings, ReadsTheFileAndLetsTheCommandLineWin) {
    test_support::TempFolder folder;
    folder.Write("settings.json", R"({"probe": "https://probe.example", "retries": 3, "consent": false})");
    const Settings settings = Settings::Load(folder.Path(), {"consent=true", "timezone.key=abc=def"});
    EXPECT_EQ(settings.Text("probe"), "https://probe.example");
    // A JSON number reads back as text.
    EXPECT_EQ(settings.Text("retries"), "3");
    EXPECT_EQ(settings.Switch("consent"), true);
    // Only the first "=" splits.
    EXPECT_EQ(settings.Text("timezone.key"), "abc=def");
    EXPECT_FALSE(settings.Has("missing"));
    // A value that is present but is no switch gives nullopt, not false and not an error.
    EXPECT_EQ(settings.Switch("probe"), std::nullopt);
    // The keys come sorted, and consent, given in both the file and the overrides, is listed once.
    EXPECT_EQ(settings.Keys(), (std::vector<std::string>{"consent", "probe", "retries", "timezone.key"}));
}

TEST(Settings, AMissingFileIsNoSettings) {
    test_support::TempFolder folder;
    const Settings settings = Settings::Load(folder.Path(), {});
    EXPECT_TRUE(settings.Keys().empty());
}

TEST(Settings, RefusesWhatItCannotRead) {
    struct Case {
        const char* what;
        const char* file;  // null: no file
        std::vector<std::string> overrides;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "{probe", {}, "is not valid JSON"},
        {"not an object", "[1, 2]", {}, "is not a JSON object"},
        {"a nested value", R"({"hosts": ["a"]})", {}, "The setting 'hosts' in"},
        {"an override without =", nullptr, {"probe"}, "The setting 'probe' is not of the form key=value"},
        {"an override without a key", nullptr, {"=1"}, "The setting '=1' is not of the form key=value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder folder;
        if (c.file) folder.Write("settings.json", c.file);
        const std::string message = MessageOf([&] { Settings::Load(folder.Path(), c.overrides); });
        // A part of the message is enough to match; the whole text is printed on a mismatch.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// The file holds keys: one that others may read is made private.
TEST(Settings, AFileOthersMayReadIsMadePrivate) {
    test_support::TempFolder folder;
    folder.Write("settings.json", R"({"key": "secret"})");
    const fs::path file = folder.Path() / "settings.json";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    // Called for its effect on the file: mode 0644 before, no group or other bits after.
    Settings::Load(folder.Path(), {});
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

}  // namespace GAME_FILE_LOCAL
