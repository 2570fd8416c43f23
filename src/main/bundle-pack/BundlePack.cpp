/*
 * Packs the regular files under a folder into one bundle archive, as a command-line tool. Run
 * turns the arguments into PackOptions for PackFolder, which gets the entries from CollectFolder,
 * packs them in memory and writes them out through a temporary file. Failures travel back as
 * Result values with a message, which Run prints before returning 1; wrong usage returns 2 and
 * success 0.
 */
#include "main/bundle-pack/BundlePack.h"
#include "platform/WholeFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <system_error>
#include <vector>

namespace bundlepack {

using platform::engine::BundleArchive;
using platform::engine::BundleEntrySource;
using platform::engine::Failure;
using platform::engine::Result;

Result<std::vector<BundleEntrySource>> CollectFolder(const PackOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error)) {
        return Failure{fmt::format("'{0}' is not a folder", options.folder.string())};
    }
    std::vector<std::filesystem::path> files;
    // Constructing and advancing the iterator with an error_code reports filesystem errors without
    // throwing; a failed advance ends the loop and is handled after it.
    for (std::filesystem::recursive_directory_iterator it(options.folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) return Failure{fmt::format("Cannot read the folder '{0}': {1}", options.folder.string(), error.message())};
    // Directory iteration has no specified order, so sorting makes the entry order depend on the
    // paths alone.
    std::sort(files.begin(), files.end());
    std::vector<BundleEntrySource> entries;
    for (const std::filesystem::path& file : files) {
        std::optional<std::string> bytes = platform::ReadWholeFile(file);
        if (!bytes) return Failure{fmt::format("Cannot read '{0}'", file.string())};
        // An entry is named by the prefix and the path relative to the folder, with forward
        // slashes: prefix "ui/" and the file a/b.png give "ui/a/b.png". The prefix is joined as it
        // stands, so it must bring its own slash.
        entries.push_back(BundleEntrySource{options.prefix + file.lexically_relative(options.folder).generic_string(),
                                            std::move(*bytes), options.compression});
    }
    return entries;
}

Result<std::size_t> PackFolder(const PackOptions& options) {
    auto entries = CollectFolder(options);
    if (!entries.Ok()) return Failure{entries.ErrorMessage()};
    auto archive = BundleArchive::Pack(entries.Value());
    if (!archive.Ok()) return Failure{archive.ErrorMessage()};
    std::filesystem::path temporary = options.output;
    // The archive is written beside the output and renamed at the end, so a failed write leaves an
    // existing output untouched.
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(archive.Value().data(), static_cast<std::streamsize>(archive.Value().size()));
        // Closing flushes the buffer, so the check below also catches an error that shows only in
        // the last write.
        out.close();
        if (!out) return Failure{fmt::format("Cannot write '{0}'", temporary.string())};
    }
    std::error_code error;
    std::filesystem::rename(temporary, options.output, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Failure{fmt::format("Cannot write '{0}'", options.output.string())};
    }
    return entries.Value().size();
}

int Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
    PackOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--lzma") {
            options.compression = platform::engine::BundleCompression::LzmaAlone;
        } else if (argument == "--prefix" && i + 1 < argc) {
            options.prefix = argv[++i];
        } else if (argument.starts_with("--")) {
            // An unknown option, or --prefix with no value after it, empties the list so that the
            // count check below prints the usage.
            positional.clear();
            break;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2) {
        err << "Usage: bundle-pack [--lzma] [--prefix PREFIX] FOLDER OUTPUT\n";
        return 2;
    }
    options.folder = positional[0];
    options.output = positional[1];
    auto packed = PackFolder(options);
    if (!packed.Ok()) {
        err << packed.ErrorMessage() << '\n';
        return 1;
    }
    out << fmt::format("Packed {0} entries into {1}\n", packed.Value(), options.output.string());
    return 0;
}

}  // namespace bundlepack
