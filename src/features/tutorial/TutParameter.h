#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/ui/tutorial/TutAnchorObject.h"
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
using dungeon::kTutAnchorObjectCount;
using dungeon::TutAnchorObject;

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
    // The hint is the localised text of the key, looked up now; the key is
    // kept for the content check.
    PointerTutParameter& SetTextTapHereKey(std::string key);

    TutAnchorObject anchorObject;
    TutPointerCompleteCondition condition = TutPointerCompleteCondition::TARGET_HAS_COLLIDE;
    PointerShapeTye shape = PointerShapeTye::HAND;
    bool canDrag = false;
    bool canPress = false;
    bool clone = false;
    bool enableMask = true;
    // The hint's text; empty shows the localised "TAP_HERE".
    std::string text_tapHere;
    // The localisation key the hint was looked up from; empty for none.
    std::string tapHereKey;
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
