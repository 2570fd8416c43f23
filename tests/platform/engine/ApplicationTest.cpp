#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/PersistentFolder.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

struct OpenCase {
    const char* what;
    bool allowed;
    const char* url;
    bool opens;
    const char* logged;  // the host in the blocked line; null when nothing is logged
};

// An address reaches the system only with the setting on and over https; a
// refused one is logged by its host alone, never with its path, query or
// credentials.
TEST(ApplicationTest, OutsideAddressesOpenOnlyWhenAllowedAndSecure) {
    const OpenCase cases[] = {
        {"blocked by default", false, "https://example.org/page?id=7", false, "example.org"},
        {"allowed and secure", true, "https://example.org/page?id=7", true, nullptr},
        {"plain http stays blocked", true, "http://example.org/", false, "example.org"},
        {"no scheme at all", true, "example.org", false, ""},
        {"credentials never reach the log", true, "ftp://user:secret@files.example.org/a", false, "files.example.org"},
    };
    for (const OpenCase& c : cases) {
        test_support::TempFolder temp;
        auto folder = PersistentFolder::Open(temp.Path());
        auto device = Device::Open(*folder.Value());
        auto shell = std::make_unique<HeadlessSystemShell>();
        HeadlessSystemShell& opened = *shell;
        device.Value()->UseShell(std::move(shell));
        test_support::LogCapture log;
        Application application(*device.Value(), c.allowed);
        EXPECT_EQ(application.OpenUrl(c.url), c.opens) << c.what;
        EXPECT_EQ(opened.Opened(), c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.what;
        if (c.logged != nullptr) {
            EXPECT_EQ(log.Count(std::string("External address blocked: ") + c.logged), 1) << c.what;
            EXPECT_EQ(log.Count("secret"), 0) << c.what;
            EXPECT_EQ(log.Count("id=7"), 0) << c.what;
        } else {
            EXPECT_EQ(log.Count("blocked"), 0) << c.what;
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::engine
