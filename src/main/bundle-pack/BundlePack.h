#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Result.h"
#include "platform/engine/resources/BundleArchive.h"

namespace bundlepack {

struct PackOptions {
    std::filesystem::path folder;
    std::filesystem::path output;
    // Put before every entry's relative path ("assets/resources/").
    std::string prefix;
    platform::engine::BundleCompression compression = platform::engine::BundleCompression::None;
};

// The entries of every regular file under the folder, in path order, named
// prefix + their '/'-separated relative path in lower case.
platform::engine::Result<std::vector<platform::engine::BundleEntrySource>> CollectFolder(const PackOptions& options);

// Packs the folder into the output archive, written whole to a temporary
// file beside it and renamed over it; answers the number of entries.
platform::engine::Result<std::size_t> PackFolder(const PackOptions& options);

// Runs the command line "bundle-pack [--lzma] [--prefix P] FOLDER OUTPUT";
// answers the exit code.
int Run(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace bundlepack
