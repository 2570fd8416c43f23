/*
 * Sorts lists with QuickSort under several comparers, checking against std::sort or a fixed order,
 * and then checks the overflow test in IntMethods at the edges of the int range.
 */
#include "helpers/QuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/IntMethods.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

// Compares instead of subtracting, because a difference of two ints can overflow and change sign.
int Ascending(const int& a, const int& b) { return a < b ? -1 : a > b ? 1 : 0; }

TEST(QuickSort, SortsAscendingByTheComparer) {
    const QuickSort<int> sort(Ascending);
    // Each list is copied out of the initializer list, whose elements are const, because Sort
    // works in place.
    for (std::vector<int> list : {std::vector<int>{}, {5}, {2, 1}, {3, 1, 2}, {5, 5, 5, 1, 5}, {9, -3, 7, 0, -3, 12, 4},
                                  {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}}) {
        std::vector<int> expected = list;
        std::sort(expected.begin(), expected.end());
        sort.Sort(list);
        EXPECT_EQ(list, expected);
    }
}

TEST(QuickSort, EndsWithAComparerThatNeverAnswersZero) {
    // A comparer that calls equal elements "greater": the pivot still splits.
    const QuickSort<int> sort([](const int& a, const int& b) { return a < b ? -1 : 1; });
    std::vector<int> list{4, 4, 4, 1, 4, 4, 2, 4};
    sort.Sort(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 4, 4, 4, 4, 4, 4}));
}

TEST(QuickSort, SortsRecordsByAField) {
    struct Item {
        std::string name;
        int rarity;
    };
    std::vector<Item> items{{"b", 3}, {"a", 1}, {"c", 2}};
    // Subtracting x from y gives descending order: rarities 3, 1, 2 become 3, 2, 1.
    QuickSort<Item>([](const Item& x, const Item& y) { return y.rarity - x.rarity; }).Sort(items);
    EXPECT_EQ(items[0].name, "b");
    EXPECT_EQ(items[1].name, "c");
    EXPECT_EQ(items[2].name, "a");
}

TEST(IntMethods, SumOverflowOnlyForPositiveAddends) {
    struct Case {
        int a, b;
        bool overflows;
    };
    // From 2147483000 there are 647 left to the maximum, so adding 647 fits and 648 overflows. The
    // smallest int is written as a subtraction because 2147483648 is no int literal. Adding -1 to
    // it is still expected to answer false, as only positive addends are tested.
    for (const Case& c : {Case{2147483647, 1, true}, Case{2147483646, 1, false}, Case{2147483000, 647, false},
                          Case{2147483000, 648, true}, Case{0, 2147483647, false}, Case{1, 2147483647, true},
                          Case{2147483647, 0, false}, Case{2147483647, -5, false}, Case{-2147483647 - 1, -1, false}}) {
        EXPECT_EQ(IntMethods::IsSumOverflowWith(c.a, c.b), c.overflows) << c.a << " + " << c.b;
    }
}

}  // namespace
}  // namespace helpers
