#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/tutorial/ITutorialGroup.h"
#include "features/tutorial/TutParameter.h"
#include "features/tutorial/TutorialStage.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// What every tutorial group shares: its stages in the order they were added
// and by key, the current stage, the predecessor rule, dialog runs, and the
// report of a finished group. A group class passes its id, the number in its
// class name, to this constructor.
class BaseTutorialGroup : public ITutorialGroup {
public:
    BaseTutorialGroup(int32_t id, std::string name, userdata::MainCharacterData& mainCharacterData);

    int32_t GetId() const override { return id_; }
    std::vector<dungeon::TutorialKey> GetStageKeys() const override { return stageKeys; }

    // True when every required stage is complete.
    bool IsComplete() const override;
    bool Condition(dungeon::TutorialKey) const override { return true; }
    bool IsErrorData() const override { return false; }
    bool IsCanInterrupt() const override { return false; }
    bool IsAlwayCheckError() const override { return false; }
    bool CanActiveKey(dungeon::TutorialKey key) const override;
    bool HasCompleteStageWithKey(dungeon::TutorialKey key) const override;
    void Active(dungeon::TutorialKey key) override;
    void SkipDialog(dungeon::TutorialKey key) override;
    void Resset() override;

    // Records the stage under the group's name, in the total list and under
    // its key; returns it.
    std::shared_ptr<TutorialStage> AddStage(std::shared_ptr<TutorialStage> stage);
    // One required-or-not stage per line, each starting the next when it
    // completes; only the last line takes the tutorial layer away.
    std::vector<std::shared_ptr<TutorialStage>> AddDialog(dungeon::TutorialKey key,
                                                          std::vector<DialogTutParameter> parameters, bool require);
    // A stage may start when the stage just before it is not required or is
    // complete.
    bool CheckPreStageComplte(const TutorialStage& stage) const;
    // Starts the stage after curStage among the stages of the key, as it is.
    void NextStage(dungeon::TutorialKey key, const TutorialStage& curStage);
    // Reports the group finished: CompleteTutorialSignal with (id, true).
    void Complete();

    // The completion callbacks the stage tables name.
    TutorialStage::ProcessCallback NextStageDelegate();
    static TutorialStage::ProcessCallback EmptyDelegate();
    TutorialStage::ProcessCallback CompleteDelegate();

    const TutorialStage* CurrentStage() const { return curStage.get(); }
    const std::vector<std::shared_ptr<TutorialStage>>& TotalStages() const { return totalStage; }
    const std::string& Name() const { return name; }
    // The hero whose groups these are.
    userdata::MainCharacterData& Hero() const { return mainCharacterData; }

private:
    const std::vector<std::shared_ptr<TutorialStage>>* StagesOf(dungeon::TutorialKey key) const;
    // The first stage of the key that is not complete and may start.
    std::shared_ptr<TutorialStage> StartableStage(dungeon::TutorialKey key) const;
    // Whether the current stage is a blocking stage still waiting on screen.
    bool CurrentStageHoldsScreen() const;

    int32_t id_;
    std::shared_ptr<TutorialStage> curStage;
    std::vector<std::shared_ptr<TutorialStage>> totalStage;
    std::string name;
    userdata::MainCharacterData& mainCharacterData;
    std::map<dungeon::TutorialKey, std::vector<std::shared_ptr<TutorialStage>>> stages;
    // The keys in the order their first stage was added.
    std::vector<dungeon::TutorialKey> stageKeys;
};

}  // namespace features
