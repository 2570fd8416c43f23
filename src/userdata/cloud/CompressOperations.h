#pragma once

#include <cstdint>

#include "userdata/cloud/CloudSaveSwitches.h"

namespace userdata {
class CompressedDataHolder;
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace userdata::cloud {

// Moves the bulky records of an account's copy into compressed sections
// before the copy goes to the cloud.
class UserDataCompressOperation {
public:
    explicit UserDataCompressOperation(const platform::cloud::RemoteConfig& remoteConfig) : switches_(remoteConfig) {}

    // The same account, its heroes' and purchase lists' records moved into
    // sections; untouched when "zip_save" is off.
    UserData& Compress(UserData& source) const;
    void CompressCharacter(MainCharacterData& hero, int32_t chuckSize) const;
    void CompressTransactionData(UserData& account, int32_t chuckSize) const;
    // Empties the holder and adds an empty section of every hero kind.
    static void InitCompressor(CompressedDataHolder& holder);

private:
    CloudSaveSwitches switches_;
};

// Compresses one hero of a single-hero snapshot with the snapshot's set of
// sections, when "zip_arena" is on.
class MainCharacterDataCompressOperation {
public:
    explicit MainCharacterDataCompressOperation(const platform::cloud::RemoteConfig& remoteConfig) : switches_(remoteConfig) {}

    void Compress(MainCharacterData& hero) const;

private:
    CloudSaveSwitches switches_;
};

}  // namespace userdata::cloud
