/*
 * Turns the path of a request address into a file below one folder. The returned handler keeps its
 * own folder path, checks the request's path part by part and appends each part to it. It answers
 * with a status and a file name only; the routing client does the reading.
 */
#include "platform/http/LocalFolderService.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform::http {
namespace {

bool IsPlainFolderPathPart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    return std::all_of(part.begin(), part.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace

RoutingHttpClient::LocalFileHandler ServeFolder(std::filesystem::path folder) {
    return [folder = std::move(folder)](const HttpRequest& request) {
        using Reply = RoutingHttpClient::LocalFileReply;
        const std::string_view url = request.url;
        const std::size_t hostStart = url.find("://");
        const std::size_t pathStart = hostStart == std::string_view::npos ? url.npos : url.find('/', hostStart + 3);
        if (pathStart == std::string_view::npos) return Reply{400, {}};
        std::string_view rest = url.substr(pathStart + 1);
        std::filesystem::path file = folder;
        while (true) {
            const std::size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            // A doubled or trailing slash gives an empty part, which is refused too.
            if (!IsPlainFolderPathPart(part)) return Reply{400, {}};
            file /= std::string(part);
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
        // With an error code to fill, a failed look-up becomes a 404 instead of an exception.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) return Reply{404, {}};
        return Reply{200, file};
    };
}

}  // namespace platform::http
