#pragma once

#include <cstddef>

namespace platform::memory {

// A range of address space taken whole when it is made and given back when
// it goes, so what lives in it never moves. The system backs each page of
// the range with memory when it is first written: a range costs the pages
// its owner has used, however large it is.
class ReservedRange {
public:
    // Throws std::bad_alloc when the system has no such range to give.
    explicit ReservedRange(std::size_t bytes);
    ~ReservedRange();
    ReservedRange(const ReservedRange&) = delete;
    ReservedRange& operator=(const ReservedRange&) = delete;

    // Aligned to a page of the system, so to any object.
    std::byte* Begin() const { return begin_; }

private:
    std::byte* begin_;
    std::size_t bytes_;
};

}  // namespace platform::memory
