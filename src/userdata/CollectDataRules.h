#pragma once

#include <cstdint>
#include <vector>

#include "helpers/QuickSort.h"

namespace userdata {

// The two strategies that shape every list of collectables an inventory
// hands out, over one kind of record (a record with a `collectID`): which
// items belong in the list, and in what order.

// Decides whether an item belongs in a list.
template <class Item>
class IGetCollectDataRule {
public:
    virtual ~IGetCollectDataRule() = default;
    virtual bool IsSuitableConditions(const Item& collectData) const = 0;
};

// The order of a list: negative when x goes before y. A list is sorted
// ascending through `Sort`, the first-pivot quicksort, which ends even for
// an order that never answers 0.
template <class Item>
class CollectDataComparer {
public:
    virtual ~CollectDataComparer() = default;
    // The entry the sorter calls; either item may be absent (null).
    int Compare(const Item* x, const Item* y) const { return onCompare(x, y); }

    // Sorts the list in place by this order; not stable.
    void Sort(std::vector<const Item*>& list) const {
        helpers::QuickSort<const Item*>([this](const Item* x, const Item* y) { return Compare(x, y); }).Sort(list);
    }

protected:
    virtual int onCompare(const Item* x, const Item* y) const = 0;
};

// The rule used when a caller gives none: accepts every item until
// `RejectAll`, then none.
template <class Item>
class DefaultGetCollectDataRule final : public IGetCollectDataRule<Item> {
public:
    bool IsSuitableConditions(const Item&) const override { return suitable; }
    DefaultGetCollectDataRule& RejectAll() {
        suitable = false;
        return *this;
    }

private:
    bool suitable = true;
};

// The order used when a caller gives none: the smaller collect id first; an
// absent item before every present one.
template <class Item>
class DefaultCollectDataComparer final : public CollectDataComparer<Item> {
protected:
    int onCompare(const Item* x, const Item* y) const override {
        const int64_t left = x ? x->collectID : INT64_MIN;
        const int64_t right = y ? y->collectID : INT64_MIN;
        return left < right ? -1 : (left > right ? 1 : 0);
    }
};

}  // namespace userdata
