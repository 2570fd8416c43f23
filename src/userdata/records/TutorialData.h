#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace userdata {

// The tutorial groups a hero completed, and those whose prepared items were
// granted; each id once, in the order added.
struct TutorialData {
    std::vector<int32_t> listIdsComplete;
    std::vector<int32_t> listIdsReceivePrepareData;

    // Appends the id unless present.
    void AddTutorialComplete(int32_t tutorialId);
    // Adds each id in order, as AddTutorialComplete does.
    void AddListTutorialComplete(const std::vector<int32_t>& tutorialIds);
    const std::vector<int32_t>& GetListTutorialComplete() const { return listIdsComplete; }
    bool HasCompletetTutorial(int32_t tutorialGroup) const;
    // Records that the group's prepared items were granted, once.
    void ReceivePrepareData(int32_t tutorialGroup);
    bool HasReceivePrepareData(int32_t tutorialGroup) const;

    static const platform::json::FieldTable<TutorialData>& JsonFields();
};

}  // namespace userdata
