#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cloud/RemoteConfig.h"

namespace userdata::cloud {

// The remote switches of the cloud copy's compressed sections.
class CloudSaveSwitches {
public:
    static constexpr std::string_view ZIP_SAVE = "zip_save";
    static constexpr std::string_view UNZIP_LOAD = "unzip_load";
    static constexpr std::string_view ZIP_ARENA = "zip_arena";
    static constexpr std::string_view ZIP_CHUCK_SIZE = "zip_chuck_size";
    static constexpr std::string_view MIN_PURCHASE = "min_purchase";
    // Names the codec; nothing reads it, the sections always use LZMA.
    static constexpr std::string_view LIB_ZIP = "lib_zip";
    static constexpr int32_t kDefaultChuckSize = 20000;

    explicit CloudSaveSwitches(const platform::cloud::RemoteConfig& remoteConfig) : remoteConfig_(remoteConfig) {}

    bool ZipSave() const { return remoteConfig_.GetValue(ZIP_SAVE).BooleanValue(); }
    bool UnzipLoad() const { return remoteConfig_.GetValue(UNZIP_LOAD).BooleanValue(); }
    bool ZipArena() const { return remoteConfig_.GetValue(ZIP_ARENA).BooleanValue(); }
    bool MinPurchase() const { return remoteConfig_.GetValue(MIN_PURCHASE).BooleanValue(); }
    // The configured chunk size; one below 1 (or past 32 bits) is logged and
    // the shipped size used instead.
    int32_t ChuckSize() const;

private:
    const platform::cloud::RemoteConfig& remoteConfig_;
};

}  // namespace userdata::cloud
