/*
 * Turns raw key, touch and pointer events into a state the game can query for one tick. BeginTick
 * must run before the events of a tick are fed in, as it clears the edges and moves each touch on
 * to its next phase. Touches are found by finger id in one list, which keeps a lifted finger until
 * the following BeginTick. The key name functions share a table and hold no state.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace platform::engine {
namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

constexpr KeyName kKeyNames[] = {
    {KeyCode::Escape, "Escape"},       {KeyCode::Back, "Back"},         {KeyCode::Space, "Space"},
    {KeyCode::Return, "Return"},       {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"},
    {KeyCode::Delete, "Delete"},       {KeyCode::End, "End"},           {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::LeftShift, "LeftShift"}, {KeyCode::LeftArrow, "LeftArrow"}, {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::UpArrow, "UpArrow"},     {KeyCode::DownArrow, "DownArrow"}, {KeyCode::A, "A"},
    {KeyCode::B, "B"},                 {KeyCode::C, "C"},               {KeyCode::D, "D"},
    {KeyCode::E, "E"},                 {KeyCode::F, "F"},               {KeyCode::G, "G"},
    {KeyCode::H, "H"},                 {KeyCode::I, "I"},               {KeyCode::J, "J"},
    {KeyCode::K, "K"},                 {KeyCode::L, "L"},               {KeyCode::M, "M"},
    {KeyCode::N, "N"},                 {KeyCode::O, "O"},               {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},                 {KeyCode::R, "R"},               {KeyCode::S, "S"},
    {KeyCode::T, "T"},                 {KeyCode::U, "U"},               {KeyCode::V, "V"},
    {KeyCode::W, "W"},                 {KeyCode::X, "X"},               {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},                 {KeyCode::Alpha0, "Alpha0"},     {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},       {KeyCode::Alpha3, "Alpha3"},     {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},       {KeyCode::Alpha6, "Alpha6"},     {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},       {KeyCode::Alpha9, "Alpha9"},
};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // A single digit is computed, not looked up: "7" gives Alpha0 + 7, which is Alpha7. This
    // relies on Alpha0 to Alpha9 being consecutive in KeyCode.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    for (const KeyName& entry : kKeyNames) {
        if (entry.name == name) return entry.key;
    }
    return std::nullopt;
}

// "None" is the answer for a key without a table entry, but KeyCodeFromName does not accept it
// back.
std::string_view KeyCodeName(KeyCode key) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.key == key) return entry.name;
    }
    return "None";
}

std::optional<std::size_t> Input::Index(KeyCode key) {
    // Count equals the length of the key arrays, so using it as an index would read one past their
    // end.
    if (key == KeyCode::None || key == KeyCode::Count) return std::nullopt;
    return static_cast<std::size_t>(key);
}

void Input::BeginTick() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    text_.clear();
    scroll_ = 0.0f;
    // The order matters. Touches that ended last tick go first, then the rest are reset, and only
    // then are the postponed ends marked. Marking earlier would let the removal or the reset
    // swallow an end before the game saw it.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& touch) { return touch.phase == TouchPhase::Ended; }),
                   touches_.end());
    for (Touch& touch : touches_) {
        touch.delta = {};
        touch.phase = TouchPhase::Stationary;
    }
    for (const int finger : endNextTick_) {
        if (Touch* touch = FindTouch(finger)) touch->phase = TouchPhase::Ended;
    }
    endNextTick_.clear();
}

void Input::SetKey(KeyCode key, bool down) {
    const auto index = Index(key);
    // A repeated "down" for a held key is no edge, so key repeat does not set wentDown_ again.
    if (!index || held_[*index] == down) return;
    held_[*index] = down;
    (down ? wentDown_ : wentUp_)[*index] = true;
}

Touch* Input::FindTouch(int fingerId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found != touches_.end() ? &*found : nullptr;
}

void Input::TouchDown(int fingerId, Vector2 position) {
    pointer_ = position;
    // A finger already down, or lifted this tick, has no second touch.
    if (FindTouch(fingerId) != nullptr) return;
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void Input::TouchMove(int fingerId, Vector2 position) {
    pointer_ = position;
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended) return;
    // Moves within a tick add up: a touch at (10, 10) moved to (13, 10) and then (13, 14) has a
    // delta of (3, 4).
    touch->delta = touch->delta + (position - touch->position);
    touch->position = position;
    // A new touch stays Began although it moved, otherwise the game would miss its start.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vector2 position) {
    // Applied as a move first, so the touch ends at the position where the finger was lifted.
    TouchMove(fingerId, position);
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended) return;
    // Still Began means the game has not had a tick to see it yet. The finger is noted once, and
    // the next BeginTick marks the touch as Ended.
    if (touch->phase == TouchPhase::Began) {
        if (std::find(endNextTick_.begin(), endNextTick_.end(), fingerId) == endNextTick_.end()) {
            endNextTick_.push_back(fingerId);
        }
        return;
    }
    touch->phase = TouchPhase::Ended;
}

float Input::GetAxisRaw(std::string_view axis) const {
    // Two keys of one side count as one: the left arrow with A gives -1, and adding D brings it to
    // 0.
    const auto pair = [this](KeyCode lowA, KeyCode lowB, KeyCode highA, KeyCode highB) {
        const bool low = GetKey(lowA) || GetKey(lowB);
        const bool high = GetKey(highA) || GetKey(highB);
        return low == high ? 0.0f : (high ? 1.0f : -1.0f);
    };
    if (axis == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (axis == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return 0.0f;
}

}  // namespace platform::engine
