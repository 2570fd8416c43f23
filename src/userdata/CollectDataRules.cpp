/*
 * Sorts collectables in place by handing the comparer's own order to the shared quicksort.
 */
#include "userdata/CollectDataRules.h"

#include "helpers/QuickSort.h"

namespace userdata {

void CollectDataComparer::Sort(std::vector<ICollectData>& list) const {
    helpers::QuickSort<ICollectData>([this](const ICollectData& x, const ICollectData& y) { return Compare(x, y); })
        .Sort(list);
}

}  // namespace userdata
