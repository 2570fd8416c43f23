/*
 * Runs a list with two inside places through copying, moving, erasing and growing, and compares
 * what it holds with a std::vector. The elements are shared pointers, whose equality compares
 * addresses, so a match shows that the very same element arrived, and the use counts show that
 * none was lost or kept twice. Other cases read the allocation counter around a few operations to
 * pin down when heap memory is taken.
 */
#include "battle/damage/InlineVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// Shared records, so a lost, doubled or leaked element shows in the counts.
using Record = std::shared_ptr<const std::string>;
using Small = InlineVector<Record, 2>;

// Each call makes new objects, so two calls with the same count give equal texts but unequal
// records.
std::vector<Record> Records(std::size_t count) {
    std::vector<Record> made;
    for (std::size_t i = 0; i < count; ++i) made.push_back(std::make_shared<const std::string>(std::to_string(i)));
    return made;
}

Small Filled(const std::vector<Record>& records) {
    Small list;
    for (const Record& record : records) list.push_back(record);
    return list;
}

std::vector<Record> Held(const Small& list) { return {list.begin(), list.end()}; }

// Inside, full, just past the inside and well past it.
constexpr std::size_t kSizes[] = {0, 1, 2, 3, 5};

TEST(InlineVector, CopiesAndMovesKeepTheOrderAndAMovedFromListIsEmpty) {
    for (const std::size_t size : kSizes) {
        const std::vector<Record> records = Records(size);
        Small source = Filled(records);
        ASSERT_EQ(Held(source), records) << size;
        EXPECT_EQ(source.spilled(), size > 2) << size;

        Small copy(source);
        EXPECT_EQ(Held(copy), records) << size;
        // The target already holds four records on the heap, so the assignment has to release
        // them, whether the source is empty, fits inside or is larger with five.
        Small assigned = Filled(Records(4));
        assigned = copy;
        EXPECT_EQ(Held(assigned), records) << size;
        EXPECT_TRUE(assigned == source) << size;

        Small moved(std::move(copy));
        EXPECT_EQ(Held(moved), records) << size;
        EXPECT_TRUE(copy.empty()) << size;
        Small moveAssigned = Filled(Records(3));
        moveAssigned = std::move(moved);
        EXPECT_EQ(Held(moveAssigned), records) << size;
        EXPECT_TRUE(moved.empty()) << size;

        // The moved-from lists take records again.
        copy.push_back(records.empty() ? Record{} : records.front());
        EXPECT_EQ(copy.size(), 1u) << size;
        // Both lists are emptied before the counting, or the record just pushed into copy would
        // give the first one a count of 5.
        copy.clear();
        moved.clear();
        for (const Record& record : records) {
            // source, assigned, moveAssigned and the table of records.
            EXPECT_EQ(record.use_count(), 4) << size;
        }
    }
}

TEST(InlineVector, EraseMovesTheLaterElementsDownAsAVectorDoes) {
    for (const std::size_t size : kSizes) {
        for (std::size_t at = 0; at < size; ++at) {
            std::vector<Record> expected = Records(size);
            Small list = Filled(expected);
            // Erasing returns the place where the next element now sits. For the last element,
            // such as place 2 of 3, that is the new end.
            const Record* next = list.erase(list.begin() + at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            EXPECT_EQ(Held(list), expected) << size << " at " << at;
            EXPECT_EQ(next, list.begin() + at);
            list.push_back(Records(1).front());
            EXPECT_EQ(list.size(), size) << "the place is free again";
        }
    }
}

TEST(InlineVector, UpToItsInsideCapacityNothingIsAllocatedAndClearKeepsTheHeap) {
    const std::vector<Record> records = Records(3);
    std::size_t allocated = 0;
    {
        const size_t before = testsupport::AllocationCount();
        Small list;
        list.push_back(records[0]);
        list.push_back(records[1]);
        Small moved(std::move(list));
        Small copy(moved);
        // The difference is taken before Held and the expected vector are built, since those
        // allocate themselves.
        allocated = testsupport::AllocationCount() - before;
        EXPECT_EQ(Held(copy), (std::vector<Record>{records[0], records[1]}));
    }
    EXPECT_EQ(allocated, 0u);

    Small list = Filled(records);
    // Three records have spilled the list, so its heap is already counted here. A clear that freed
    // it would force a new allocation at the third push_back.
    const size_t spilled = testsupport::AllocationCount();
    list.clear();
    for (const Record& record : records) list.push_back(record);
    EXPECT_EQ(testsupport::AllocationCount(), spilled) << "a cleared list reuses its heap";
}

TEST(InlineVector, AnElementOfTheListItselfCanBeAddedWhenTheListGrows) {
    Small list = Filled(Records(2));
    // The list is full at two, so the argument refers into the storage that growth replaces, and
    // the new element has to be made before the old one is gone. The next call copies list[2], so
    // it too must equal list[0].
    list.push_back(list[0]);
    list.emplace_back(list.back());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2], list[0]);
    EXPECT_EQ(list[3], list[0]);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
