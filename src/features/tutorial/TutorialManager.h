#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dungeon/ports/RunningTutorial.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/tutorial/ITutorialGroup.h"
#include "features/tutorial/firstbattle/FirstBattleSources.h"
#include "helpers/ClassRegistry.h"
#include "platform/json/OrderedMap.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// The tutorial group classes a hero's groups are made from, each under its
// qualified class name, made from its display name and the hero record.
using TutorialGroupRegistry = helpers::ClassRegistry<ITutorialGroup, std::string, userdata::MainCharacterData&>;

// Owns the tutorial groups of the current hero, routes every tutorial key to
// the group that should react to it, and answers whether a tutorial runs,
// would run for a key, or is done. One per process, registered in
// core::Service; created disabled and empty: until progress is loaded no key
// is routed and every group counts as complete. The popups' back key asks it
// which group runs.
class TutorialManager final : public dungeon::TutorialManager, public dungeon::RunningTutorial {
public:
    // The tag of the tutorial's own mask widgets; the pointer ignores clicks
    // on objects carrying it.
    static constexpr const char* MASK = "tutMask";
    // A group's qualified class name is this prefix followed by its id.
    static constexpr std::string_view kGroupClassPrefix = "features.TutorialGroup";

    // The groups a hero of group 1 gets, in the order they are tried for a
    // shared key, with the display name each is made with.
    struct HeroGroup {
        int32_t id;
        const char* displayName;
    };
    static constexpr std::array<HeroGroup, 10> kHeroGroups{{{0, "First Dungeon"},
                                                           {101, "Node 1-1"},
                                                           {102, "Node 1-2"},
                                                           {103, "Node 1-3"},
                                                           {2, "Upgrade Equipment"},
                                                           {3, "Learn Skill"},
                                                           {4, "Learn Mastery"},
                                                           {5, "Duel Arena"},
                                                           {6, "Bloody Tower"},
                                                           {7, "Raid Boss"}}};
    // The only hero group that has tutorial groups.
    static constexpr int32_t kTutorialHeroGroupId = 1;

    static constexpr int32_t kFirstDungeonGroupId = 0;
    static constexpr int32_t kUpgradeEquipmentGroupId = 2;
    static constexpr int32_t kLearnSkillGroupId = 3;
    static constexpr int32_t kLearnMasteryGroupId = 4;

    // The qualified class name of the group with this id.
    static std::string GetGroupClassName(int32_t groupId);

    TutorialManager() = default;

    // The classes InitTutorial makes a hero's groups from; a group of the
    // hero table whose class is not registered here is not made.
    TutorialGroupRegistry& GetGroupClasses() { return groupClasses; }

    // Rebuilds the groups for the hero and loads its saved progress; groups
    // that report invalid data are stored as completed in the hero's record.
    void InitTutorial(userdata::MainCharacterData& mainCharacterData);
    // Registers the group for every key it has stages for. Throws
    // core::NullReferenceError for no group.
    void AddTutorialGroup(std::unique_ptr<ITutorialGroup> group);
    // The ids of the registered groups, not in the working completed list,
    // that report invalid data; each is logged as an error.
    std::vector<int32_t> GetListTutorialInvalid() const;
    // Resets every group, makes the given ids the working completed list and
    // enables the manager.
    void LoadTutorialProgress(const std::vector<int32_t>& stepsComplete);

    // Where the first battle's group finds the battle, the designer values
    // and the analytics: the application sets them as it binds, the group
    // reads them as it plays.
    void SetFirstBattleSources(FirstBattleSources sources) { firstBattleSources = std::move(sources); }
    const FirstBattleSources& GetFirstBattleSources() const { return firstBattleSources; }

    bool Enable() const { return m_Enable; }
    void SetEnable(bool enable) { m_Enable = enable; }

    // Appends the id to the working completed list, duplicates kept.
    void AddTutorialComplete(int32_t stepId);
    // Forgets the current group and sends every group back to its beginning.
    void Reset();

    // Hands the key to the group that takes it; false when none does, when
    // the manager is disabled, or while a tutorial stage is on screen (the
    // key is then dropped, not queued).
    bool Dispatch(dungeon::TutorialKey key) override;
    // Whether a group would take the key now; otherwise whether a tutorial
    // stage is on screen.
    bool IsInTutorialWithKey(dungeon::TutorialKey key) override;
    // The dialog's skip button: fast-forwards the current group's dialog.
    void SkipDialog(dungeon::TutorialKey key);

    bool IsSuspend(const ITutorialGroup& group) const;
    void SetSuspendTutorial(int32_t tutorialGroupID);

    // True when a current group exists, is not complete, not suspended and
    // not ruled out by its data during play.
    bool IsInTutorial() const;
    // The current group's id, or -1 when there is none.
    int32_t GetCurrentTutorialGroupId() const;
    // The current group's id while a tutorial runs (IsInTutorial).
    std::optional<int32_t> RunningGroup() override;
    ITutorialGroup* GetCurrentTutorial() const { return currentTutorial; }
    void ClearCurrentTutorial() { currentTutorial = nullptr; }

    // True when disabled, when the id is in the working completed list, or
    // else as CompleteTutorial answers.
    bool CheckComplete(int32_t groupID) const;
    // The registered group's own completion; an id without a registered
    // group counts as complete.
    bool CompleteTutorial(int32_t groupID) const;
    bool IsCompleteFirstDungeon() override { return CheckComplete(kFirstDungeonGroupId); }
    bool IsCompleteUpgradeEquipment() const override { return CheckComplete(kUpgradeEquipmentGroupId); }
    bool IsCompleteLearnSkill() const override { return CheckComplete(kLearnSkillGroupId); }
    bool IsCompleteLearnMastery() const { return CheckComplete(kLearnMasteryGroupId); }

    // The ids of all registered groups, in registration order.
    std::vector<int32_t> GetTotalGroupIds() const;

private:
    using GroupList = std::vector<ITutorialGroup*>;

    // The groups registered for the key, or null when none is.
    const GroupList* GroupsOf(dungeon::TutorialKey key) const;
    bool IsInCompletedList(int32_t groupId) const;
    // The group exists, is not complete and is not suspended.
    bool IsRunning(const ITutorialGroup* group) const;
    // Whether a waiting group may take the key.
    bool CanTake(const ITutorialGroup& group, dungeon::TutorialKey key) const;

    // Groups with at least one stage for the key, in registration order.
    std::map<dungeon::TutorialKey, GroupList> dic;
    // The registry of the current hero's groups by qualified class name.
    platform::json::OrderedMap<ITutorialGroup*> groups;
    // Held in memory only.
    std::vector<int32_t> tutorialSuspend;
    // The group that last took a key.
    ITutorialGroup* currentTutorial = nullptr;
    // The working copy of the progress; may hold duplicates.
    std::vector<int32_t> tutorialComplete;
    bool m_Enable = false;
    FirstBattleSources firstBattleSources;
    // Every group added since the last rebuild; dic and groups point here.
    std::vector<std::unique_ptr<ITutorialGroup>> ownedGroups;
    TutorialGroupRegistry groupClasses{"tutorial groups"};
};

}  // namespace features
