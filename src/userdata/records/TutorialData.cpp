#include "userdata/records/TutorialData.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace userdata {

namespace {

bool ListHolds(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void TutorialData::AddTutorialComplete(int32_t tutorialId) {
    if (!ListHolds(listIdsComplete, tutorialId)) listIdsComplete.push_back(tutorialId);
}

bool TutorialData::HasCompletetTutorial(int32_t tutorialGroup) const { return ListHolds(listIdsComplete, tutorialGroup); }

void TutorialData::ReceivePrepareData(int32_t tutorialGroup) {
    if (!ListHolds(listIdsReceivePrepareData, tutorialGroup)) listIdsReceivePrepareData.push_back(tutorialGroup);
}

bool TutorialData::HasReceivePrepareData(int32_t tutorialGroup) const {
    return ListHolds(listIdsReceivePrepareData, tutorialGroup);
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
