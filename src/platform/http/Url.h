#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

// The parts of an address that decide where it may go, lower-cased.
struct UrlParts {
    std::string scheme;
    std::string host;
};

// None for a text that is not an absolute address. The host is the one the
// request would reach ("http://a@b/" reaches "b").
std::optional<UrlParts> ParseUrl(std::string_view url);

// The text with every byte other than the unreserved ones (letters, digits,
// '-', '.', '_', '~') written as %XX, for a value inside a query.
std::string PercentEncode(std::string_view value);
// The value a query holds: each %XX as its byte and "+" as a blank; none
// when a "%" is not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view value);

// Whether the host is this machine: "localhost", 127.x.x.x or ::1.
bool IsLoopbackHost(std::string_view host);

}  // namespace platform::http
