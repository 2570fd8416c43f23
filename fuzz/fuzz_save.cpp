// The save file, in the three forms an account is read from: the current file
// (a JSON string holding the record text, after an optional byte-order mark),
// the legacy record stream, and the bare record text. Whatever reads as an
// account is saved, and the saved file reads again to the same account.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/engine/StringRecordFile.h"
#include "platform/json/Mapper.h"
#include "userdata/SaveFileFormat.h"
#include "userdata/UserData.h"
#include "userdata/records/CompressedSections.h"

namespace {

using userdata::UserData;

void CheckSavedAgain(std::string_view recordText) {
    auto account = platform::json::Read<UserData>(recordText);
    if (!account.Ok()) return;
    const std::string written = platform::json::Write(account.Value());
    const std::string file = userdata::EncodeSaveFile(written);

    auto decoded = userdata::DecodeSaveFile(file);
    fuzz::Expect(decoded.Ok() && decoded.Value() == written, "a saved file decodes to the record text written");
    auto again = platform::json::Read<UserData>(decoded.Value());
    fuzz::Expect(again.Ok(), "a saved account reads again");
    fuzz::Expect(platform::json::Write(again.Value()) == written, "a saved account reads again as the account saved");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    userdata::RegisterCompressedSectionTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::AsText(data, size);
    if (auto current = userdata::DecodeSaveFile(bytes); current.Ok()) {
        auto decodedAgain = userdata::DecodeSaveFile(userdata::EncodeSaveFile(current.Value()));
        fuzz::Expect(decodedAgain.Ok() && decodedAgain.Value() == current.Value(), "a record text encoded decodes to itself");
        CheckSavedAgain(current.Value());
    }
    if (auto legacy = platform::engine::StringRecordFile::Read(bytes); legacy.Ok()) CheckSavedAgain(legacy.Value());
    CheckSavedAgain(bytes);
    return 0;
}
