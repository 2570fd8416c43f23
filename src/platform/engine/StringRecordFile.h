#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace platform::engine {

// A file holding one text as a binary object stream whose root object is a
// single string: the serialization header record (0x00, root id 1, header
// id -1, version 1.0), the string record (0x06, object id 1, the byte length
// in 7-bit groups, low group first, then the UTF-8 bytes) and the message
// end (0x0B). Older writers overwrote such files without shortening them,
// so bytes after the end record are ignored.
namespace StringRecordFile {

// The text of a stream. Any other layout fails with
// "Unsupported record stream: " and the reason.
Result<std::string> Read(std::string_view bytes);

// The stream holding the text.
std::string Write(std::string_view text);

}  // namespace StringRecordFile

}  // namespace platform::engine
