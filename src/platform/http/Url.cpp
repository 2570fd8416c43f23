/*
 * Takes addresses apart with libcurl's own URL parser and converts query values to and from
 * percent form. The network client also sends through libcurl, so the host that is checked and the
 * host that is contacted are read by the same rules. The two deleters free what libcurl allocates
 * on every way out of ParseUrl and Part.
 */
#include <curl/curl.h>

#include <memory>

#include "platform/http/Url.h"
#include "platform/TextCase.h"

namespace platform::http {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// Gives one part as a lower-cased copy, or none when the address lacks it. The text belongs to the
// caller of libcurl, so it gets an owner before the copy, which may throw, is made.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
    const std::unique_ptr<char, TextDeleter> owned(raw);
    return LowerCaseText(raw);
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
    const std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    const std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) return std::nullopt;
    return UrlParts{std::move(*scheme), std::move(*host)};
}

// Compares exactly, so it expects the lower-cased host ParseUrl gives. The digit check turns away
// a name such as "127.a.b.c", which has three dots but may belong to another machine.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (const char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

std::optional<std::string> PercentDecode(std::string_view value) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    decoded.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            decoded.push_back(' ');
        } else if (value[i] != '%') {
            decoded.push_back(value[i]);
        } else {
            // In "%41" the last digit is at index 2 and the size is 3, so it passes; "%4" has size
            // 2 and is refused.
            if (i + 2 >= value.size()) return std::nullopt;
            const int high = hex(value[i + 1]);
            const int low = hex(value[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%4A" gives 4 * 16 + 10 = 74, the letter J.
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        }
    }
    return decoded;
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for high bytes too: 0xE9
        // gives 14 and 9, written "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0F]);
        }
    }
    return encoded;
}

}  // namespace platform::http
