// The cloud record of an account, as another install (or anyone who can write
// to the cloud) may have left it: whatever decodes as an account is written
// as a record again, and that record decodes again. (The two accounts may
// differ: a map holding both "7" and "7_" loses one of them to the postfix,
// as the record's key rule has it.)

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "FuzzCheck.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CirrusUserDataSavingOperation.h"
#include "userdata/cloud/CloudSaveSwitches.h"
#include "userdata/records/CompressedSections.h"

namespace {

using userdata::cloud::CirrusUserDataLoadingOperation;
using userdata::cloud::CirrusUserDataSavingOperation;

const platform::cloud::RemoteConfig& Switches() {
    static const platform::cloud::RemoteConfig config = [] {
        platform::cloud::RemoteConfig shipped;
        shipped.SetDefaults(config::FirebaseRemoteConfigUtils::Defaults());
        return shipped;
    }();
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    userdata::RegisterCompressedSectionTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<userdata::UserData> account;
    try {
        account = CirrusUserDataLoadingOperation::Decode(std::string(fuzz::AsText(data, size)), Switches());
    } catch (const std::exception&) {
        return 0;
    }
    const std::string document = CirrusUserDataSavingOperation::Document(*account, Switches());
    try {
        CirrusUserDataLoadingOperation::Decode(document, Switches());
    } catch (const std::exception&) {
        fuzz::Expect(false, "a decoded record saved again decodes again");
    }
    return 0;
}
