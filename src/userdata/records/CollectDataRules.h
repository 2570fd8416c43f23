#pragma once

#include "userdata/records/ICollectData.h"

namespace userdata {

// Which collectables belong in a list.
class IGetCollectDataRule {
public:
    virtual ~IGetCollectDataRule() = default;
    virtual bool IsSuitableConditions(const ICollectData& collectData) = 0;
};

// The order of a list: sorted ascending, so a negative answer puts x first.
// Lists are sorted with helpers::QuickSort, which ends even for an order
// that never answers 0.
class CollectDataComparer {
public:
    virtual ~CollectDataComparer() = default;
    int Compare(const ICollectData& x, const ICollectData& y) { return onCompare(x, y); }
    virtual int onCompare(const ICollectData& x, const ICollectData& y) = 0;
};

// Accepts everything until RejectAll.
class DefaultGetCollectDataRule final : public IGetCollectDataRule {
public:
    bool IsSuitableConditions(const ICollectData&) override { return suitable; }
    DefaultGetCollectDataRule& RejectAll() {
        suitable = false;
        return *this;
    }

private:
    bool suitable = true;
};

// The smaller collect id first.
class DefaultCollectDataComparer final : public CollectDataComparer {
public:
    int onCompare(const ICollectData& x, const ICollectData& y) override {
        return x.collectID() < y.collectID() ? -1 : x.collectID() > y.collectID() ? 1 : 0;
    }
};

}  // namespace userdata
