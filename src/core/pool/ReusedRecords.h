#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace core::pool {

// Records named by their place, each place taken again once it is given
// back, so a steady flow of records allocates nothing once as many were out
// at one time. A record keeps its place and its address while it is out;
// one taken again holds what it held when it was given back.
template <typename Record>
class ReusedRecords {
public:
    uint32_t Take() {
        if (free_.empty()) {
            records_.emplace_back();
            return static_cast<uint32_t>(records_.size() - 1);
        }
        const uint32_t place = free_.back();
        free_.pop_back();
        return place;
    }
    void Give(uint32_t place) { free_.push_back(place); }

    // The record at the place, or none past the last one made.
    Record* Find(uint32_t place) { return place < records_.size() ? &records_[place] : nullptr; }
    Record& operator[](uint32_t place) { return records_[place]; }

    void Clear() {
        records_.clear();
        free_.clear();
    }

private:
    std::deque<Record> records_;
    std::vector<uint32_t> free_;
};

}  // namespace core::pool
