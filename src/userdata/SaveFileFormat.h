#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace userdata {

class UserData;

// The local save files hold a UTF-8 byte-order mark and one JSON string value
// whose text is the account record's JSON form.
std::string EncodeSaveFile(std::string_view recordText);

// Writes the bytes of accounts' save files: the record written as JSON,
// encoded. It keeps its memory from one save to the next, so saving an account
// of about the size of the last takes no new memory.
class SaveFileWriter {
public:
    // The bytes of the account's save file, valid until the next call. Throws
    // platform::Error as platform::json::Write does.
    std::string_view Write(const UserData& account);

private:
    std::string file_;
};

// The record text of a save file. The byte-order mark is optional; any
// standard JSON string escape is accepted. A file that is not one JSON
// string fails with a message saying why.
platform::engine::Result<std::string> DecodeSaveFile(std::string_view fileBytes);

}  // namespace userdata
