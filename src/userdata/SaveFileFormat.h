#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace userdata {

class UserData;

// The local save files hold a UTF-8 byte-order mark and one JSON string value
// whose text is the account record's JSON form.
std::string EncodeSaveFile(std::string_view recordText);

// The bytes of the account's save file: its record written as JSON, encoded.
// Throws platform::Error as platform::json::Write does.
std::string WriteSaveFile(const UserData& account);

// The record text of a save file. The byte-order mark is optional; any
// standard JSON string escape is accepted. A file that is not one JSON
// string fails with a message saying why.
platform::engine::Result<std::string> DecodeSaveFile(std::string_view fileBytes);

}  // namespace userdata
