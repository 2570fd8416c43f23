#pragma once

#include <string_view>

namespace skills::records {

// Visits the pieces of a text between separators in order, empty pieces
// kept ("a;;b" is three pieces, "" one empty piece), as views into the text.
template <class Visit>
void ForEachPieceKeepingEmpty(std::string_view text, char separator, Visit&& visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace skills::records
