// An input script (`--script FILE`) and an input record, as the game reads
// them: the platform's taps, keys, drags, waits, checks, typing and
// screenshots, and beside them the game's own lines, read by the run's
// script reader (a record's opening line with the run's seed and entry, and
// the hero's battle-input lines). Whatever reads is written as lines again,
// and those lines read back to the same lines, the same run and the same
// battle input in tick order; an opening line written from the run read
// reads back to that run; a battle-input line written reads back to the
// same action, floats bit for bit. A refusal is a failed reading, never a
// crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/input/RunInputScript.h"
#include "battle/input/BattleInputLine.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/json/Json.h"

namespace {

using app::RunInputScript;
using platform::engine::ScriptedInput;
using platform::engine::ScriptStep;

struct ReadScript {
    // The game's lines; none read when the script did not read.
    std::unique_ptr<RunInputScript> game = std::make_unique<RunInputScript>();
    std::vector<ScriptStep> steps;
    bool ok = false;
};

ReadScript Read(std::string_view text) {
    ReadScript read;
    auto parsed = ScriptedInput::Parse(text, "fuzz", read.game->Reader());
    if (!parsed.Ok()) return read;
    read.steps = std::move(parsed).Value();
    read.ok = true;
    return read;
}

bool NamesARun(const app::RunIdentity& identity) { return identity != app::RunIdentity{}; }

std::string Written(const ReadScript& read) {
    const app::RunIdentity& identity = read.game->Identity();
    std::string text = NamesARun(identity) ? RunInputScript::OpeningLine(identity) + "\n" : std::string();
    for (const ScriptStep& step : read.steps) text += ScriptedInput::WriteLine(step) + "\n";
    for (const battle::BattleInputLine& line : read.game->BattleInput()) text += line.Write() + "\n";
    return text;
}

void CheckOpeningLine(const app::RunIdentity& identity) {
    if (!NamesARun(identity)) return;
    const ReadScript opening = Read(RunInputScript::OpeningLine(identity));
    fuzz::Expect(opening.ok, "an opening line written from the run read reads");
    fuzz::Expect(opening.game->Identity() == identity, "an opening line written from the run read reads back to that run");
}

void CheckBattleInput(const std::vector<battle::BattleInputLine>& lines) {
    for (std::size_t at = 0; at < lines.size(); ++at) {
        fuzz::Expect(at == 0 || lines[at - 1].tick <= lines[at].tick, "the battle input is in tick order");
        const battle::BattleInputLine again = battle::BattleInputLine::Read(platform::json::Parse(lines[at].Write()));
        fuzz::Expect(again == lines[at], "a battle-input line written reads back to the same action");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadScript first = Read(fuzz::AsText(data, size));
    if (!first.ok) return 0;
    CheckOpeningLine(first.game->Identity());
    CheckBattleInput(first.game->BattleInput());
    const std::string written = Written(first);
    const ReadScript second = Read(written);
    fuzz::Expect(second.ok, "a script written from what was read reads again");
    fuzz::Expect(second.game->Identity() == first.game->Identity(), "a record written keeps its run");
    fuzz::Expect(second.game->BattleInput() == first.game->BattleInput(),
                 "a script written reads back to the same battle-input lines");
    fuzz::Expect(Written(second) == written, "a script written reads back to the same lines");
    return 0;
}
