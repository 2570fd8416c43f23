#pragma once

#include "userdata/cloud/CloudSaveSwitches.h"

namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace userdata::cloud {

// Expands the compressed sections of an account read from the cloud.
class UserDataDecompressOperation {
public:
    explicit UserDataDecompressOperation(const platform::cloud::RemoteConfig& remoteConfig) : switches_(remoteConfig) {}

    // The same account with every valid section expanded and the holders and
    // purchase summary cleared. The sections are expanded even when
    // "unzip_load" is off (that is logged): leaving them would hand the game
    // an account whose inventories and presets are empty.
    UserData& Decompress(UserData& source) const;
    // Expands the hero's valid sections, then clears its holder.
    static void DecompressCharacter(MainCharacterData& hero);

private:
    CloudSaveSwitches switches_;
};

}  // namespace userdata::cloud
