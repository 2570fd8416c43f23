/*
 * Reads a file through the folder, parses it and accepts only an object at the top level. Each
 * step that fails returns its own reason.
 */
#include "platform/engine/JsonObjectFile.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/json/Json.h"

namespace platform::engine {

static_assert(PersistentFolder::kMaxReadBytes == json::kMaxTextBytes,
              "whatever the folder reads, the parser takes");

Result<json::Json> ReadJsonObject(const PersistentFolder& folder, std::string_view relativePath) {
    auto text = folder.ReadText(relativePath);
    if (!text.Ok()) return Failure{text.ErrorMessage()};
    json::Json root;
    try {
        root = json::Parse(text.Value());
    } catch (const Error&) {
        // The parser's message may quote the text.
        return Failure{fmt::format("it is not valid JSON nested at most {0} deep", json::kMaxDepth)};
    }
    // A bare array or number is valid JSON too, but callers walk the result as named members.
    if (!root.is_object()) return Failure{"it is not a JSON object"};
    return root;
}

}  // namespace platform::engine
