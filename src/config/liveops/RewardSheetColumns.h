/*
 * Lists which JSON keys fill which members of the login and online reward rows, for
 * ReadLevelSheets and MapSheetRow to use. Each function returns one shared table, built on its
 * first call.
 */
#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include "config/liveops/EventRows.h"
#include "config/liveops/LevelSheets.h"

// The columns of the seasonal events' level sheets.
namespace config::level_sheets {

// A key absent from a row leaves the member at its default. The type of each member pointer
// selects the conversion MapSheetRow applies.
inline const SheetColumns<LoginRewardInfo>& LoginRewardColumns() {
    using S = LoginRewardInfo;
    static const SheetColumns<S> columns{"LoginRewardInfo",
                                         {{"day", &S::day},
                                          {"rewardType", &S::rewardType},
                                          {"configId", &S::configId},
                                          {"quantity", &S::quantity},
                                          {"highlight", &S::highlight}}};
    return columns;
}

inline const SheetColumns<OnlineRewardInfo>& OnlineRewardColumns() {
    using S = OnlineRewardInfo;
    // The row name appears in the errors raised for values that don't convert.
    static const SheetColumns<S> columns{"OnlineRewardInfo",
                                         {{"order", &S::order},
                                          {"timeInMinutes", &S::timeInMinutes},
                                          {"rewardType", &S::rewardType},
                                          {"configId", &S::configId},
                                          {"quantity", &S::quantity}}};
    return columns;
}

}  // namespace config::level_sheets
