// The term-file reader: entries and broken lines come in line order, and the
// entries written back as a term file read again as the same entries, with
// nothing broken.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "av/localization/TermFile.h"

namespace {

using av::TermFile;

std::vector<TermFile::Entry> ReadEntries(std::string_view text, int& lastLine, int& broken) {
    std::vector<TermFile::Entry> entries;
    lastLine = 0;
    broken = 0;
    const auto inOrder = [&](int line) {
        fuzz::Expect(line > lastLine, "entries and broken lines come in line order");
        lastLine = line;
    };
    TermFile::Parse(
        text,
        [&](TermFile::Entry entry) {
            inOrder(entry.line);
            entries.push_back(std::move(entry));
        },
        [&](const TermFile::BrokenLine& line) {
            inOrder(line.line);
            fuzz::Expect(!line.reason.empty(), "a broken line says why");
            ++broken;
        });
    return entries;
}

// "KEY = text" with the text escaped; CRLF line ends, so a text ending in a
// carriage return keeps it; a byte-order mark first, so a first key that
// starts with one keeps it.
std::string WriteTermFile(const std::vector<TermFile::Entry>& entries) {
    std::string file = "\xEF\xBB\xBF";
    for (const auto& entry : entries) {
        file += entry.key;
        file += " = ";
        for (char c : entry.text) {
            switch (c) {
                case '\\': file += "\\\\"; break;
                case '\n': file += "\\n"; break;
                case '\t': file += "\\t"; break;
                case ' ': file += "\\s"; break;
                default: file += c;
            }
        }
        file += "\r\n";
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int lastLine = 0, broken = 0;
    const auto entries = ReadEntries(fuzz::AsText(data, size), lastLine, broken);

    const auto again = ReadEntries(WriteTermFile(entries), lastLine, broken);
    fuzz::Expect(broken == 0, "written entries read again without a broken line");
    fuzz::Expect(again.size() == entries.size(), "written entries read again one for one");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        fuzz::Expect(again[i].key == entries[i].key && again[i].text == entries[i].text,
                     "written entries read again as the same key and text");
        fuzz::Expect(again[i].line == static_cast<int>(i) + 1, "each written entry is read from its own line");
    }
    return 0;
}
