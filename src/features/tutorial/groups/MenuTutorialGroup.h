#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/heroes/CharacterName.h"
#include "features/tutorial/BaseTutorialGroup.h"

namespace services {
class Metric;
}

namespace features {

// What a row of a menu lesson's pointer looks like: its element, the key of
// its hint (null for the default hint), whether a copy of the element is
// drawn above the mask, and whether it waits for the player's touch.
struct PointerRow {
    TutAnchorObject anchor;
    const char* hintKey = nullptr;
    bool clone = false;
    bool blocking = true;
};

// The pointer a row describes, with its hint looked up now.
std::shared_ptr<PointerTutParameter> MakePointer(const PointerRow& row);

// What the lessons of the main scene share: the rows of their stage tables,
// the three entry stages that lead into a guided lesson, and the lesson
// steps they report.
class MenuTutorialGroup : public BaseTutorialGroup {
public:
    // The world map's nodes as the lessons name them: the dungeon table
    // numbers them from 1, so the fourth node is node 4.
    static constexpr int32_t kFourthNodeId = 4;
    static constexpr int32_t kSixthNodeId = 6;

protected:
    using BaseTutorialGroup::BaseTutorialGroup;

    // The three entry stages: one pointer, on the win popup, on the hub and
    // on the world map; none required, only the win popup's takes the
    // tutorial layer away when it completes.
    struct EntryStages {
        std::shared_ptr<TutorialStage> stage1;
        std::shared_ptr<TutorialStage> stage2;
        std::shared_ptr<TutorialStage> stage3;
        void SetComplete() const;
    };
    EntryStages AddEntryStages(const PointerRow& pointer, const TutorialStage::ProcessCallback& onWinPopup,
                               const TutorialStage::ProcessCallback& onHubOrMap);

    std::shared_ptr<TutorialStage> AddPointer(dungeon::TutorialKey key, const PointerRow& pointer, bool required,
                                              TutorialStage::StartCallback onStart,
                                              TutorialStage::ProcessCallback onProcess, TutDisableWhenComplete mode);
    std::shared_ptr<TutorialStage> AddEmpty(dungeon::TutorialKey key, bool required,
                                            TutorialStage::StartCallback onStart,
                                            TutorialStage::ProcessCallback onProcess, TutDisableWhenComplete mode);

    // The current hero's world-map node is cleared; a hero without a map
    // has cleared none.
    bool HasClearedNode(int32_t nodeId) const;
    // Reports a step of a lesson for the hero's kind when analytics run.
    void SendLessonStep(void (services::Metric::*step)(config::CharacterName)) const;
};

}  // namespace features
