#pragma once

#include <filesystem>
#include <iosfwd>

namespace devtools {

// The operators' import of gift codes: reads the feed file (see
// features::GiftCodeFeed), opens the local cloud of `dataFolder` as its
// operator and writes each code that is not there yet. Each code's answer
// goes to `out` ("CODE: imported" or "CODE: " and why not); a feed that
// cannot be read, a cloud that cannot be opened or a code that failed goes
// to `errors`. Answers the exit status: 0 when every code was imported.
int RunGiftCodeImport(const std::filesystem::path& feedFile, const std::filesystem::path& dataFolder, std::ostream& out,
                      std::ostream& errors);

}  // namespace devtools
