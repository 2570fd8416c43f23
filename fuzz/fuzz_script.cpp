// An input script (`--script FILE`) and an input record, as the game reads
// them: the platform's taps, keys, drags, waits, checks, typing and
// screenshots, and beside them the hero's battle-input lines. Whatever reads
// is written as lines again, and those lines read back to the same lines; a
// battle-input line written reads back to the same action, floats bit for
// bit. A refusal is a failed reading, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "battle/input/BattleInputLine.h"
#include "platform/Error.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/json/Json.h"

namespace {

using platform::engine::ScriptedInput;
using platform::engine::ScriptStep;

struct ReadScript {
    // A record's opening line, the run's seed and node; empty without one.
    std::string opening;
    std::vector<ScriptStep> steps;
    std::vector<battle::BattleInputLine> battleLines;
    bool ok = false;
};

// The script's other lines, as the game's reader of a run's script takes
// them: battle-input lines, and a record's opening line first.
ReadScript Read(std::string_view text) {
    ReadScript read;
    auto parsed = ScriptedInput::Parse(text, "fuzz", [&read](const platform::json::Json& line, bool first) {
        if (battle::BattleInputLine::IsBattleInputLine(line)) {
            read.battleLines.push_back(battle::BattleInputLine::Read(line));
        } else if (first && line.is_object() && (line.contains("seed") || line.contains("node"))) {
            read.opening = platform::json::Dump(line);
        } else {
            throw platform::Error("is no line of a script");
        }
    });
    if (!parsed.Ok()) return read;
    read.steps = std::move(parsed).Value();
    read.ok = true;
    return read;
}

std::string Written(const ReadScript& read) {
    std::string text = read.opening.empty() ? std::string() : read.opening + "\n";
    for (const ScriptStep& step : read.steps) text += ScriptedInput::WriteLine(step) + "\n";
    for (const battle::BattleInputLine& line : read.battleLines) text += line.Write() + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadScript first = Read(fuzz::AsText(data, size));
    if (!first.ok) return 0;
    for (const battle::BattleInputLine& line : first.battleLines) {
        const battle::BattleInputLine again = battle::BattleInputLine::Read(platform::json::Parse(line.Write()));
        fuzz::Expect(again == line, "a battle-input line written reads back to the same action");
    }
    const std::string written = Written(first);
    const ReadScript second = Read(written);
    fuzz::Expect(second.ok, "a script written from what was read reads again");
    fuzz::Expect(second.opening == first.opening, "a record written keeps its opening line");
    fuzz::Expect(second.battleLines == first.battleLines, "a script written reads back to the same battle-input lines");
    fuzz::Expect(Written(second) == written, "a script written reads back to the same lines");
    return 0;
}
