#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace app_test {

// The account a run of the game saved in its data folder, read as the game
// reads it; null when there is none or it cannot be read.
std::shared_ptr<userdata::UserData> ReadSavedAccount(const std::filesystem::path& dataDir);

// Changes the saved account's current hero and writes the account back, as
// a later start of the game finds it; false when there is no such account.
bool EditSavedHero(const std::filesystem::path& dataDir, const std::function<void(userdata::MainCharacterData&)>& edit);

}  // namespace app_test
