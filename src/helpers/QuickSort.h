#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace helpers {

// An in-place quicksort driven by a three-way comparer (negative, zero or
// positive, as a - b). Not stable. The first element of each range is the
// pivot; elements comparing 1 or more with it go to its right, the others to
// its left, so a comparer that never answers 0 still ends. Sorted input
// takes quadratic time, as with any first-element pivot; the recursion goes
// into the smaller side only, so it never takes a deep stack.
template <typename T>
class QuickSort {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    explicit QuickSort(Comparer comparer) : comparer_(std::move(comparer)) {}

    void Sort(std::vector<T>& list) const {
        if (list.size() > 1) Sort(list, 0, list.size() - 1);
    }

private:
    // Sorts [low, high], both included.
    void Sort(std::vector<T>& list, size_t low, size_t high) const {
        while (low < high) {
            const size_t pivot = Partition(list, low, high);
            if (pivot - low < high - pivot) {
                if (pivot > low) Sort(list, low, pivot - 1);
                low = pivot + 1;
            } else {
                if (pivot < high) Sort(list, pivot + 1, high);
                if (pivot == low) return;
                high = pivot - 1;
            }
        }
    }

    size_t Partition(std::vector<T>& list, size_t low, size_t high) const {
        size_t last = low;
        for (size_t i = low + 1; i <= high; ++i) {
            if (comparer_(list[i], list[low]) < 1) {
                ++last;
                std::swap(list[last], list[i]);
            }
        }
        std::swap(list[low], list[last]);
        return last;
    }

    Comparer comparer_;
};

}  // namespace helpers
