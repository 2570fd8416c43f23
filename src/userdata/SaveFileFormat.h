#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace userdata {

// The local save files hold a UTF-8 byte-order mark and one JSON string value
// whose text is the account record's JSON form.
std::string EncodeSaveFile(std::string_view recordText);

// The record text of a save file. The byte-order mark is optional; any
// standard JSON string escape is accepted. A file that is not one JSON
// string fails with a message saying why.
platform::engine::Result<std::string> DecodeSaveFile(std::string_view fileBytes);

// The account record's text stored in a legacy save: a binary object stream
// whose root object is one string (a serialization header record, a string
// record with a 7-bit encoded byte length, and a message-end record; bytes
// after the end record are ignored). Any other layout fails with
// "Unsupported record stream: " and the reason.
platform::engine::Result<std::string> ReadLegacyStringRecord(std::string_view bytes);

}  // namespace userdata
