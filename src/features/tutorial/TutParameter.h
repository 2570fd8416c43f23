#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/tutorial/NpcRequest.h"
#include "helpers/EnumNames.h"

namespace features {

class ITutorialGroup;

// The kind of a parameter; decides which view shows the stage.
enum class TutType : int32_t { DIALOG = 0, POINTER = 1, NONE = 2 };

// Whether completing a stage takes the tutorial layer away (ENABLE) or
// leaves it up for a following stage (DISABLE).
enum class TutDisableWhenComplete : int32_t { DISABLE = 0, ENABLE = 1 };

// How a pointer stage is completed.
enum class TutPointerCompleteCondition : int32_t {
    CLICK_ANY_WHERE = 0,
    TARGET_HAS_COLLIDE = 1,
    DISABLE_TARGET_COLLIDE = 2,
    PARENT = 3
};

// The look of a pointer.
enum class PointerShapeTye : int32_t { CIRCLE = 0, SQUARE = 1, HAND = 2, HAND_REVERSE = 3, CIRCLE_PARTICLE = 4 };

// The screen elements a pointer may point at; screens register theirs under
// these kinds. The values are fixed.
enum class TutAnchorObject : int32_t {
    NONE = 0,
    BTN_ATTACK = 1,
    BTN_JOYSTICK = 2,
    BTN_OPEN_INVENTORY = 3,
    WEAPON_EQUIPPED = 4,
    BTN_UPGRADE_EQUIPMENT = 5,
    BTN_BACK = 6,
    BTN_ADVENTURE = 7,
    BTN_NODE_1_1 = 8,
    BTN_NODE_START = 9,
    BTN_ACHIEVEMENT = 10,
    BTN_CLAIM_FRIST_ACHIEVEMENT = 11,
    BTN_SHOW_SKILL = 12,
    BTN_INVEST_POWER_RUNE = 13,
    BTN_RESET_SKILL = 14,
    BTN_DUNGEON_JUMP = 15,
    BTN_DUNGEON_DASH = 16,
    BTN_DUNGEON_SKILL = 17,
    BTN_LOBBY = 18,
    INVENTORY_HIGHEST_WEAPON = 19,
    BTN_EQUIP = 20,
    BTN_OPEN_MASTERY = 21,
    BTN_TRAIN_MASTERY = 22,
    BTN_CHALLENGEMAP = 23,
    BTN_DUEL_ARENA = 24,
    BTN_START_ARENA = 25,
    BTN_OPEN_SEASONAL_REWARD = 26,
    BTN_SELECT_MASTERY = 27,
    INVENTORY_RUNE = 28,
    BTN_SAVE_SKILL = 29,
    BTN_BLOODY_TOWER = 30,
    BTN_NEXT_DUNGEON = 31,
    BTN_NODE_1_2 = 32,
    BTN_NODE_1_3 = 33,
    BTN_BLOODYTOWER_START = 34,
    BTN_RAID_BOSS = 35,
    BTN_DUNGEON_SKILL_ULTIMATE = 36
};
inline constexpr int32_t kTutAnchorObjectCount = 37;

constexpr auto EnumNames(TutAnchorObject) {
    return helpers::MakeEnumNames<TutAnchorObject>("TutAnchorObject", {
                                                    {TutAnchorObject::NONE, "NONE"},
                                                    {TutAnchorObject::BTN_ATTACK, "BTN_ATTACK"},
                                                    {TutAnchorObject::BTN_JOYSTICK, "BTN_JOYSTICK"},
                                                    {TutAnchorObject::BTN_OPEN_INVENTORY, "BTN_OPEN_INVENTORY"},
                                                    {TutAnchorObject::WEAPON_EQUIPPED, "WEAPON_EQUIPPED"},
                                                    {TutAnchorObject::BTN_UPGRADE_EQUIPMENT, "BTN_UPGRADE_EQUIPMENT"},
                                                    {TutAnchorObject::BTN_BACK, "BTN_BACK"},
                                                    {TutAnchorObject::BTN_ADVENTURE, "BTN_ADVENTURE"},
                                                    {TutAnchorObject::BTN_NODE_1_1, "BTN_NODE_1_1"},
                                                    {TutAnchorObject::BTN_NODE_START, "BTN_NODE_START"},
                                                    {TutAnchorObject::BTN_ACHIEVEMENT, "BTN_ACHIEVEMENT"},
                                                    {TutAnchorObject::BTN_CLAIM_FRIST_ACHIEVEMENT, "BTN_CLAIM_FRIST_ACHIEVEMENT"},
                                                    {TutAnchorObject::BTN_SHOW_SKILL, "BTN_SHOW_SKILL"},
                                                    {TutAnchorObject::BTN_INVEST_POWER_RUNE, "BTN_INVEST_POWER_RUNE"},
                                                    {TutAnchorObject::BTN_RESET_SKILL, "BTN_RESET_SKILL"},
                                                    {TutAnchorObject::BTN_DUNGEON_JUMP, "BTN_DUNGEON_JUMP"},
                                                    {TutAnchorObject::BTN_DUNGEON_DASH, "BTN_DUNGEON_DASH"},
                                                    {TutAnchorObject::BTN_DUNGEON_SKILL, "BTN_DUNGEON_SKILL"},
                                                    {TutAnchorObject::BTN_LOBBY, "BTN_LOBBY"},
                                                    {TutAnchorObject::INVENTORY_HIGHEST_WEAPON, "INVENTORY_HIGHEST_WEAPON"},
                                                    {TutAnchorObject::BTN_EQUIP, "BTN_EQUIP"},
                                                    {TutAnchorObject::BTN_OPEN_MASTERY, "BTN_OPEN_MASTERY"},
                                                    {TutAnchorObject::BTN_TRAIN_MASTERY, "BTN_TRAIN_MASTERY"},
                                                    {TutAnchorObject::BTN_CHALLENGEMAP, "BTN_CHALLENGEMAP"},
                                                    {TutAnchorObject::BTN_DUEL_ARENA, "BTN_DUEL_ARENA"},
                                                    {TutAnchorObject::BTN_START_ARENA, "BTN_START_ARENA"},
                                                    {TutAnchorObject::BTN_OPEN_SEASONAL_REWARD, "BTN_OPEN_SEASONAL_REWARD"},
                                                    {TutAnchorObject::BTN_SELECT_MASTERY, "BTN_SELECT_MASTERY"},
                                                    {TutAnchorObject::INVENTORY_RUNE, "INVENTORY_RUNE"},
                                                    {TutAnchorObject::BTN_SAVE_SKILL, "BTN_SAVE_SKILL"},
                                                    {TutAnchorObject::BTN_BLOODY_TOWER, "BTN_BLOODY_TOWER"},
                                                    {TutAnchorObject::BTN_NEXT_DUNGEON, "BTN_NEXT_DUNGEON"},
                                                    {TutAnchorObject::BTN_NODE_1_2, "BTN_NODE_1_2"},
                                                    {TutAnchorObject::BTN_NODE_1_3, "BTN_NODE_1_3"},
                                                    {TutAnchorObject::BTN_BLOODYTOWER_START, "BTN_BLOODYTOWER_START"},
                                                    {TutAnchorObject::BTN_RAID_BOSS, "BTN_RAID_BOSS"},
                                                    {TutAnchorObject::BTN_DUNGEON_SKILL_ULTIMATE, "BTN_DUNGEON_SKILL_ULTIMATE"},
                                                });
}

// What a stage shows. Writes to type, RequireTouchToTarget and DisableMask
// are ignored by every kind; each answers them from its own fields.
class ITutParameter {
public:
    virtual ~ITutParameter() = default;

    virtual TutType type() const = 0;
    // The localisation key of the stage's title; empty for none.
    const std::string& tittle() const { return tittle_; }
    void set_tittle(std::string tittle) { tittle_ = std::move(tittle); }
    // Seconds the container waits, input blocked, before it shows the stage.
    float delayEnable() const { return delayEnable_; }
    void set_delayEnable(float seconds) { delayEnable_ = seconds; }
    // The stage blocks the rest of the screen and only the player's touch
    // completes it.
    virtual bool RequireTouchToTarget() const = 0;
    // The dark mask around the target is off.
    virtual bool DisableMask() const = 0;

private:
    std::string tittle_;
    float delayEnable_ = 0.0f;
};

// One line of a tutorial conversation. Its text is not held here: the
// dialog view builds the keys from characterId, groupID and step.
class DialogTutParameter final : public ITutParameter {
public:
    // The first request is the speaker.
    DialogTutParameter(const ITutorialGroup& group, int32_t characterId, int32_t step, NpcRequest npcRequest,
                       TutDisableWhenComplete disableWhenComplete);

    TutType type() const override { return TutType::DIALOG; }
    bool RequireTouchToTarget() const override { return true; }
    bool DisableMask() const override { return false; }

    DialogTutParameter& SetDelay(float second);
    DialogTutParameter& SetDisableWhenCompleteMode(TutDisableWhenComplete mode);
    // Puts a further character on screen with the line.
    DialogTutParameter& AddSubNpc(NpcRequest npcRequest);
    DialogTutParameter& SetActionOnStart(std::function<void()> action);
    std::vector<NpcRequest>& GetNpcRequests() { return npcRequests; }
    const std::vector<NpcRequest>& GetNpcRequests() const { return npcRequests; }

    // Whether finishing this line hides the dialog view.
    TutDisableWhenComplete disableWhenComplete;
    int32_t groupID;
    int32_t step;
    int32_t characterId;
    std::vector<NpcRequest> npcRequests;
    // Run when the dialog view shows the line.
    std::function<void()> onStart;
};

// A pointer on one anchored screen element.
class PointerTutParameter final : public ITutParameter {
public:
    explicit PointerTutParameter(TutAnchorObject anchor) : anchorObject(anchor) {}

    TutType type() const override { return TutType::POINTER; }
    bool RequireTouchToTarget() const override { return requireTouchToTarget; }
    bool DisableMask() const override { return !enableMask; }

    // A drag that starts on the element also counts as a click on it.
    PointerTutParameter& SetCanDrag();
    // Pressing down on the element also counts as a click on it.
    PointerTutParameter& SetCanPress();
    PointerTutParameter& SetTittle(std::string tittle);
    // A copy of the element is drawn above the mask.
    PointerTutParameter& SetClone();
    PointerTutParameter& SetCompleteCondition(TutPointerCompleteCondition value);
    PointerTutParameter& SetShape(PointerShapeTye value);
    PointerTutParameter& SetDisableMask();
    // The stage no longer blocks the screen and is never recorded complete.
    PointerTutParameter& DisableRequireTouchToTarget();
    PointerTutParameter& SetTextTapHere(std::string text);

    TutAnchorObject anchorObject;
    TutPointerCompleteCondition condition = TutPointerCompleteCondition::TARGET_HAS_COLLIDE;
    PointerShapeTye shape = PointerShapeTye::HAND;
    bool canDrag = false;
    bool canPress = false;
    bool clone = false;
    bool enableMask = true;
    // The hint's text; empty shows the localised "TAP_HERE".
    std::string text_tapHere;
    bool requireTouchToTarget = true;
};

// A stage that shows nothing: it runs its start callbacks and completes as
// soon as the container would show it.
class EmptyTutParameter final : public ITutParameter {
public:
    TutType type() const override { return TutType::NONE; }
    bool RequireTouchToTarget() const override { return true; }
    bool DisableMask() const override { return false; }
};

}  // namespace features
