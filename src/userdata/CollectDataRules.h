#pragma once

#include <vector>

#include "userdata/records/ICollectData.h"

namespace userdata {

// The two strategies that shape every list of collectables an inventory
// hands out: which items belong in the list, and in what order. Both see
// the items through ICollectData, so one grid may list several kinds.

// Decides whether an item belongs in a list.
class IGetCollectDataRule {
public:
    virtual ~IGetCollectDataRule() = default;
    virtual bool IsSuitableConditions(const ICollectData& collectData) const = 0;
};

// The order of a list: negative when x goes before y. A list is sorted
// ascending through `Sort`, the first-pivot quicksort, which ends even for
// an order that never answers 0.
class CollectDataComparer {
public:
    virtual ~CollectDataComparer() = default;
    int Compare(const ICollectData& x, const ICollectData& y) const { return onCompare(x, y); }

    // Sorts the list in place by this order; not stable.
    void Sort(std::vector<ICollectData>& list) const;

protected:
    virtual int onCompare(const ICollectData& x, const ICollectData& y) const = 0;
};

// The rule used when a caller gives none: accepts every item until
// `RejectAll`, then none.
class DefaultGetCollectDataRule final : public IGetCollectDataRule {
public:
    bool IsSuitableConditions(const ICollectData&) const override { return suitable; }
    DefaultGetCollectDataRule& RejectAll() {
        suitable = false;
        return *this;
    }

private:
    bool suitable = true;
};

// The order used when a caller gives none: the smaller collect id first.
class DefaultCollectDataComparer final : public CollectDataComparer {
protected:
    int onCompare(const ICollectData& x, const ICollectData& y) const override {
        return x.collectID() < y.collectID() ? -1 : (x.collectID() > y.collectID() ? 1 : 0);
    }
};

}  // namespace userdata
