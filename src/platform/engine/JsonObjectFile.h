#pragma once

#include <string_view>

#include "platform/engine/Result.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {

class PersistentFolder;

// A store's file in the data folder read as a JSON object, held to the
// parser's size and nesting limits. The failure is a reason fit for the log:
// it names the kind of fault, never the file's content.
Result<json::Json> ReadJsonObject(const PersistentFolder& folder, std::string_view relativePath);

}  // namespace platform::engine
