/*
 * Reads the test account's display name from the settings and compares names with it exactly;
 * without settings or a stored name, nobody is the test account.
 */
#include "userdata/cloud/TestAccount.h"

#include "platform/settings/Settings.h"

namespace userdata::cloud {

std::string TestAccountDisplayName(const platform::Settings* settings) {
    return settings ? settings->Text(kTestAccountDisplayNameSetting).value_or("") : "";
}

bool IsTestAccountDisplayName(const platform::Settings* settings, const std::string& displayName) {
    const std::string testName = TestAccountDisplayName(settings);
    return !testName.empty() && displayName == testName;
}

}  // namespace userdata::cloud
