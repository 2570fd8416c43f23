/*
 * Turns a reply's text into a checked envelope that keeps both the text and its parsed tree. Parse
 * refuses a bad size, bad JSON or wrongly typed fields before the private constructor runs, so the
 * accessors need not repeat those checks.
 */
#include "features/arena/api/ResponseFromServer.h"

#include <limits>
#include <utility>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace features {
namespace {

// A reply is small: far fewer items than this in any honest answer.
constexpr platform::json::ParseLimits kReplyLimits{100000, 100000};

}  // namespace

std::optional<ResponseFromServer> ResponseFromServer::Parse(std::string text) {
    // Checked before parsing, so an oversized reply costs no parse.
    if (text.size() > kMaxReplyBytes) return std::nullopt;
    platform::json::Json tree;
    try {
        tree = platform::json::Parse(text, kReplyLimits);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
    if (!tree.is_object()) return std::nullopt;
    int32_t statusCode = 0;
    if (const auto code = tree.find("statusCode"); code != tree.end()) {
        if (!code->is_number_integer()) return std::nullopt;
        // Read at 64 bits so the range check comes before the narrowing: 4294967297 is refused,
        // where a bare cast to 32 bits would make it 1, the success code.
        const int64_t value = code->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
        statusCode = static_cast<int32_t>(value);
    }
    std::string message;
    if (const auto found = tree.find("message"); found != tree.end()) {
        if (!found->is_string()) return std::nullopt;
        message = found->get<std::string>();
    }
    return ResponseFromServer(std::move(text), std::make_unique<platform::json::Json>(std::move(tree)), statusCode,
                              std::move(message));
}

ResponseFromServer::ResponseFromServer(std::string text, std::unique_ptr<platform::json::Json> tree, int32_t statusCode,
                                       std::string message)
    : json(std::move(text)), root(std::move(tree)), statusCode_(statusCode), message_(std::move(message)) {}

// The tree has a single owner, so a copy clones it and the two replies share nothing.
ResponseFromServer::ResponseFromServer(const ResponseFromServer& other)
    : json(other.json), root(std::make_unique<platform::json::Json>(*other.root)), statusCode_(other.statusCode_),
      message_(other.message_) {}
// Moving leaves the source's root null; it must not then be copied or asked for Result, since both
// dereference root.
ResponseFromServer::ResponseFromServer(ResponseFromServer&&) noexcept = default;
ResponseFromServer& ResponseFromServer::operator=(ResponseFromServer&&) noexcept = default;
ResponseFromServer::~ResponseFromServer() = default;

// The reference points into this reply's own tree, or to one static null when the key is absent,
// so a caller must copy whatever should outlive the reply.
const platform::json::Json& ResponseFromServer::Result() const {
    static const platform::json::Json kNone;
    const auto found = root->find("result");
    return found == root->end() ? kNone : *found;
}

}  // namespace features
