#include "platform/engine/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/PersistentFolder.h"
#include "support/core/LogCapture.h"
#include "support/platform/KeptAside.h"
#include "support/platform/TempFolder.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

class DeviceTest : public testing::Test {
protected:
    std::unique_ptr<PersistentFolder> OpenFolder(const test_support::TempFolder& temp) {
        auto opened = PersistentFolder::Open(temp.Path());
        EXPECT_TRUE(opened.Ok()) << opened.ErrorMessage();
        return std::move(opened).Value();
    }

    std::string OpenId(PersistentFolder& folder) {
        auto device = Device::Open(folder);
        EXPECT_TRUE(device.Ok()) << device.ErrorMessage();
        return device.Ok() ? device.Value()->UniqueId() : std::string();
    }

    test_support::TempFolder temp_;
    test_support::LogCapture log_;
};

TEST_F(DeviceTest, TheIdIsMadeOnceKeptPrivateAndNeverLogged) {
    auto folder = OpenFolder(temp_);
    const std::string id = OpenId(*folder);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(OpenId(*folder), id) << "the next run reads the same id";

    struct stat info {};
    ASSERT_EQ(::stat((temp_.Path() / "device_id").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(log_.Text().find(id), std::string::npos);

    test_support::TempFolder otherInstall;
    EXPECT_NE(OpenId(*OpenFolder(otherInstall)), id);
}

TEST_F(DeviceTest, AnInvalidStoredIdIsKeptAsideAndReplaced) {
    auto folder = OpenFolder(temp_);
    const std::vector<std::string> stored = {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"};
    for (std::size_t n = 0; n < stored.size(); ++n) {
        SCOPED_TRACE(stored[n]);
        std::ofstream(temp_.Path() / "device_id") << stored[n];
        const std::string id = OpenId(*folder);
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
        EXPECT_EQ(OpenId(*folder), id);

        const auto kept = test_support::KeptAside(temp_.Path(), "device_id", "invalid");
        ASSERT_EQ(kept.size(), n + 1);
        std::string keptText;
        std::getline(std::ifstream(temp_.Path() / kept.back()), keptText);
        EXPECT_EQ(keptText, stored[n]) << "the old id is kept as it was";
        EXPECT_TRUE(log_.HasWarning("The stored device id is not valid; it was kept aside as " + kept.back() + " and a new one is made"))
            << log_.Text();
    }
}

}  // namespace
}  // namespace platform::engine
