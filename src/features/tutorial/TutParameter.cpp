/*
 * Builds the settings that describe a dialog line or a pointer for a tutorial stage. A dialog line
 * starts with its speaker and a start action that does nothing, and a pointer starts from the
 * defaults in its class. The setters change the object in place and return it, so calls chain.
 * Calling one again replaces the earlier value, except for AddSubNpc, which appends.
 */
#include "features/tutorial/TutParameter.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "features/tutorial/ITutorialGroup.h"

namespace features {

// Only the group's id is copied, so the line keeps no reference to the group.
DialogTutParameter::DialogTutParameter(const ITutorialGroup& group, int32_t characterId, int32_t step,
                                       NpcRequest npcRequest, TutDisableWhenComplete disableWhenComplete)
    : disableWhenComplete(disableWhenComplete),
      groupID(group.GetId()),
      step(step),
      characterId(characterId),
      npcRequests{npcRequest},
      onStart([] {}) {}

DialogTutParameter& DialogTutParameter::SetDelay(float second) {
    set_delayEnable(second);
    return *this;
}

DialogTutParameter& DialogTutParameter::SetDisableWhenCompleteMode(TutDisableWhenComplete mode) {
    disableWhenComplete = mode;
    return *this;
}

DialogTutParameter& DialogTutParameter::AddSubNpc(NpcRequest npcRequest) {
    // Appending keeps the speaker at index 0, where the constructor put it.
    npcRequests.push_back(npcRequest);
    return *this;
}

DialogTutParameter& DialogTutParameter::SetActionOnStart(std::function<void()> action) {
    // An empty action becomes a no-op, because calling an empty std::function throws
    // std::bad_function_call.
    onStart = action ? std::move(action) : [] {};
    return *this;
}

PointerTutParameter& PointerTutParameter::SetCanDrag() {
    canDrag = true;
    return *this;
}

PointerTutParameter& PointerTutParameter::SetCanPress() {
    canPress = true;
    return *this;
}

PointerTutParameter& PointerTutParameter::SetTittle(std::string value) {
    set_tittle(std::move(value));
    return *this;
}

PointerTutParameter& PointerTutParameter::SetClone() {
    clone = true;
    return *this;
}

PointerTutParameter& PointerTutParameter::SetCompleteCondition(TutPointerCompleteCondition value) {
    condition = value;
    return *this;
}

PointerTutParameter& PointerTutParameter::SetShape(PointerShapeTye value) {
    shape = value;
    return *this;
}

PointerTutParameter& PointerTutParameter::SetDisableMask() {
    enableMask = false;
    return *this;
}

PointerTutParameter& PointerTutParameter::DisableRequireTouchToTarget() {
    requireTouchToTarget = false;
    return *this;
}

PointerTutParameter& PointerTutParameter::SetTextTapHere(std::string text) {
    text_tapHere = std::move(text);
    return *this;
}

PointerTutParameter& PointerTutParameter::SetTextTapHereKey(std::string key) {
    // The lookup has to come before the move, which leaves key with an unspecified value.
    text_tapHere = av::LocalizationText::GetString(key, true);
    tapHereKey = std::move(key);
    return *this;
}

}  // namespace features
