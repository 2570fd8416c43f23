#pragma once

#include <string_view>

namespace core {

// The battle's story in the game log: one information line per event that
// shapes a fight (a status or a knock taken, an AI action run, a skeleton's
// clip starting or ending), each beginning "[battle] ". The text is made
// only while the battle log is on, so a quiet log costs a fight no
// formatting. Writing a line never changes the battle.
class BattleLog {
public:
    // Off until switched on (the game does when it opens its log).
    static bool On();
    static void SetOn(bool on);

    // Writes the line makeText() gives, when the battle log is on. Like
    // every log line, it never throws into its caller: a line that cannot
    // be made is left out.
    template <typename MakeText>
    static void Write(MakeText&& makeText) noexcept {
        if (!On()) return;
        try {
            WriteLine(makeText());
        } catch (...) {
        }
    }

private:
    static void WriteLine(std::string_view line);
};

}  // namespace core
