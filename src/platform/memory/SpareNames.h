#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::memory {

// A name for an object made by the hundred (a scene object, a clip, a pooled
// copy: head followed by tail): held in the string itself when it fits
// there, else in the room of a handed-back text (see TakeSpareText). Short
// names, which most are, so leave the kept rooms to the long texts that need
// them.
std::string TakeNameText(std::string_view head, std::string_view tail = {});

// The text, kept once per distinct text until the process ends: for the
// texts every copy of a template holds (resource paths), which then share
// one copy instead of each taking its own, and for names an interface sets
// again and again (sprite names), which then hand a std::string on without
// building one. Any thread may ask. An empty text keeps nothing.
const std::string& LastingText(std::string_view text);

// Rooms an owner makes ready at its load for the long texts it builds by the
// hundred (names, paths), for when the thread's spare texts have none that
// fits. That happens while a battle's live texts climb to new highs, every
// owner's at once, as they do in the first battle of a run. A text taken
// from here goes back to the thread's spares when its holder gives it back,
// as any other. The rooms are made anew, not taken from the spares: that
// would only move the misses to the spares' other takers. The rooms still
// unused when the reserve ends are freed.
class TextReserve {
public:
    // `count` rooms of `room` characters each.
    TextReserve(std::size_t count, std::size_t room);

    // head followed by tail, as TakeSpareText makes it: in the room of a
    // spare text when one fits, else in one of the reserve's when it fits
    // there, else in new room.
    std::string Take(std::string_view head, std::string_view tail = {});
    std::size_t RoomsLeft() const { return rooms_.size(); }

    // While one lives, the long texts this thread takes anywhere
    // (TakeSpareText, TakeNameText) are served as Take serves them: for an
    // owner whose texts are built below it by code that knows nothing of it,
    // as the scene names a copy's objects and reads its labels' texts from
    // the template. Lendings nest; the latest serves until it ends.
    class Lending {
    public:
        explicit Lending(TextReserve& reserve);
        ~Lending();
        Lending(const Lending&) = delete;
        Lending& operator=(const Lending&) = delete;

    private:
        TextReserve* previous_;
    };

private:
    friend std::string TakeSpareText(std::string_view head, std::string_view tail);

    // One of the rooms when they have `length` characters, else an empty text.
    std::string Room(std::size_t length);
    // The same from the reserve this thread lends, if any.
    static std::string LentRoom(std::size_t length);

    std::vector<std::string> rooms_;
};

}  // namespace platform::memory
