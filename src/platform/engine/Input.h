#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"

namespace platform::engine {

// The keys the game reads.
enum class KeyCode {
    None,
    Escape, Back, Space, Return, Backspace, Tab, Delete, End, LeftControl, LeftShift,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count,
};

// The key with that name ("Escape", "Space", "LeftArrow", "A", "1" or
// "Alpha1", ...); none for a name no key has.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen: where it is in pixels from the top left (y down),
// how far it moved this tick and what it did.
struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 delta{};
    TouchPhase phase = TouchPhase::Began;

    friend bool operator==(const Touch&, const Touch&) = default;
};

// The keys and touches of the current tick. The event source begins each
// tick (BeginTick) and feeds what happened since the last; the game reads
// it during the tick. A key's "went down" and "went up" are true in exactly
// the tick of the edge, both of them when it was pressed and let go within
// one tick. A touch that begins and ends within one tick is seen to begin in
// that tick and to end in the next, so no tap is lost. The left mouse
// button is finger 0.
class Input {
public:
    static constexpr int kMouseFinger = 0;

    // Forgets the last tick's edges, text and scroll; finished touches go,
    // the others stand still until they move.
    void BeginTick();

    void SetKey(KeyCode key, bool down);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void AddText(std::string_view text) { text_ += text; }
    void AddScroll(float amount) { scroll_ += amount; }
    // Where the pointer is when no finger is down (the mouse hovering).
    void SetPointer(Vector2 position) { pointer_ = position; }

    bool GetKey(KeyCode key) const { return Index(key) && held_[*Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Index(key) && wentDown_[*Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Index(key) && wentUp_[*Index(key)]; }
    // "Horizontal": -1 with the left arrow or A held, +1 with the right
    // arrow or D, 0 with both or neither; "Vertical" the same with the down
    // and up arrows, S and W. 0 for any other axis.
    float GetAxisRaw(std::string_view axis) const;
    std::span<const Touch> Touches() const { return touches_; }
    Vector2 PointerPosition() const { return pointer_; }
    std::string_view TextThisTick() const { return text_; }
    float ScrollThisTick() const { return scroll_; }

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
    static std::optional<std::size_t> Index(KeyCode key);
    Touch* FindTouch(int fingerId);

    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> wentDown_{};
    std::array<bool, kKeyCount> wentUp_{};
    std::vector<Touch> touches_;
    std::vector<int> endNextTick_;  // fingers that began and ended in one tick
    Vector2 pointer_{};
    std::string text_;
    float scroll_ = 0.0f;
};

}  // namespace platform::engine
