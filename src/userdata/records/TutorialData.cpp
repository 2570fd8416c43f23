#include "userdata/records/TutorialData.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace userdata {

void TutorialData::AddTutorialComplete(int32_t tutorialId) {
    if (std::find(listIdsComplete.begin(), listIdsComplete.end(), tutorialId) == listIdsComplete.end()) {
        listIdsComplete.push_back(tutorialId);
    }
}

void TutorialData::AddListTutorialComplete(const std::vector<int32_t>& tutorialIds) {
    for (const int32_t id : tutorialIds) AddTutorialComplete(id);
}

const platform::json::FieldTable<TutorialData>& TutorialData::JsonFields() {
    static const auto table = platform::json::FieldTable<TutorialData>("TutorialData")
                                  .Field("listIdsComplete", &TutorialData::listIdsComplete)
                                  .Field("listIdsReceivePrepareData", &TutorialData::listIdsReceivePrepareData);
    return table;
}

}  // namespace userdata
