#pragma once

#include <filesystem>
#include <string_view>

#include "platform/http/RoutingHttpClient.h"

namespace platform::http {

// The service behind "local://<service>/a/b/c": answers with the file
// folder/a/b/c, streamed to a download handler. Every part of the path must
// be plain (letters, digits, "_", "-", ".", never "." or ".."), else the
// answer is 400; a file that is not there is 404.
RoutingHttpClient::LocalFileHandler ServeFolder(std::filesystem::path folder);

// Register it with HandleFiles. Where the game's own bundle host, "local://bundles/", serves from.
inline constexpr std::string_view kBundleService = "bundles";

}  // namespace platform::http
