#pragma once

#include <cstdint>
#include <string>

#include "features/tutorial/groups/MenuTutorialGroup.h"

namespace features {

// The hints that lead a new hero through one of the first world-map nodes:
// non-blocking pointers from the hub to the node's start, shown every time
// their key is raised until the node is cleared. Another group may take a
// key from them; they never complete by their stages. The dungeon table
// numbers the world map's nodes from 1: "Node 1-1" is node 1.
class NodeHintTutorialGroup : public MenuTutorialGroup {
public:
    bool IsComplete() const override { return false; }
    // The node has been cleared (a node without a record is locked).
    bool IsErrorData() const override;
    bool IsCanInterrupt() const override { return true; }
    bool IsAlwayCheckError() const override { return true; }

protected:
    NodeHintTutorialGroup(int32_t id, int32_t nodeId, std::string name, userdata::MainCharacterData& hero)
        : MenuTutorialGroup(id, std::move(name), hero), nodeId(nodeId) {}

    // A non-blocking pointer stage that is never required, its hint the
    // localised text of the key.
    void AddHint(dungeon::TutorialKey key, TutAnchorObject anchor, const char* hintKey, bool clone,
                 TutDisableWhenComplete mode);

private:
    int32_t nodeId;
};

// "Node 1-1": greets the hero at the hub, points the way to node 1 and
// holds the first battle's stages for a moment at its start.
class TutorialGroup101 final : public NodeHintTutorialGroup {
public:
    static constexpr int32_t kId = 101;
    // How long the first battle's stages and waves wait after its setup.
    static constexpr float kBattleHoldSeconds = 2.0f;

    TutorialGroup101(std::string name, userdata::MainCharacterData& hero);

    // Holds the battle's stages from the end of the frame for two seconds.
    void OnStart();
};

// "Node 1-2": the way to node 2, also from the win popup's next button.
class TutorialGroup102 final : public NodeHintTutorialGroup {
public:
    static constexpr int32_t kId = 102;
    TutorialGroup102(std::string name, userdata::MainCharacterData& hero);
};

// "Node 1-3": the way to node 3.
class TutorialGroup103 final : public NodeHintTutorialGroup {
public:
    static constexpr int32_t kId = 103;
    TutorialGroup103(std::string name, userdata::MainCharacterData& hero);
};

}  // namespace features
