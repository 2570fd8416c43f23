/*
 * The source is asked anew at every call, and an unbound one also gives 1.
 */
#include "features/raidboss/RaidServices.h"

#include "features/raidboss/RaidCurrentSeasonDataManager.h"

namespace features {

int32_t RaidServices::SeasonalCode() const {
    const auto current = season ? season() : nullptr;
    return current ? current->GetSeasonalCode() : 1;
}

}  // namespace features
