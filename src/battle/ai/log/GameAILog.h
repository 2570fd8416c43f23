#pragma once

#include <string>
#include <string_view>

#include "battle/ai/log/GameAILogTools.h"

namespace platform::engine {
class WallClock;
}

namespace battle {

// The AI's developer trace: green lines in the game log, each kind switched
// by its flag and every line behind the two master switches. The kind
// filters take a function that makes the text, so with a kind switched off
// no text is made at all.
class GameAILog {
public:
    static constexpr std::string_view COLOR = "[00FF00]";

    // The clock gives the time of each line; it must outlive the log.
    GameAILog(GameAILogTools tools, const platform::engine::WallClock& clock) : tools_(tools), clock_(clock) {}

    const GameAILogTools& Tools() const { return tools_; }

    // When both master switches are on: the time prefix and the text as
    // one green line.
    void AddText(std::string_view text) const;
    void Log(std::string_view text) const { AddText(text); }
    // AddText when the AI switch is on.
    void AILog(std::string_view text) const;

    template <typename MakeText>
    void LogAIChangeState(MakeText&& makeText) const { LogWhen(tools_.AI_logChangeState, makeText); }
    template <typename MakeText>
    void LogAIState(MakeText&& makeText) const { LogWhen(tools_.AI_logCurrentState, makeText); }
    template <typename MakeText>
    void LogAITriggerPoint(MakeText&& makeText) const { LogWhen(tools_.AI_logTrigger, makeText); }
    template <typename MakeText>
    void LogAIPrepare(MakeText&& makeText) const { LogWhen(tools_.AI_logPrepare, makeText); }
    template <typename MakeText>
    void LogAIGlobalCooldown(MakeText&& makeText) const { LogWhen(tools_.AI_logCooldown, makeText); }
    template <typename MakeText>
    void LogRecovery(MakeText&& makeText) const { LogWhen(tools_.AI_logRecoveryTime, makeText); }
    template <typename MakeText>
    void LogAIInteruptHp(MakeText&& makeText) const { LogWhen(tools_.AI_logDamgeTaken, makeText); }
    // Through Log, not AILog: only the master switches and this flag count.
    template <typename MakeText>
    void LogAIBuffDuration(MakeText&& makeText) const {
        if (tools_.AI_logBuffDuration && WritesAnything()) Log(makeText());
    }

    // "( hour:minute:second:fraction )" of the clock's UTC time, the hour
    // shifted by 7 and not wrapped, the fraction the millisecond / 1000.
    std::string TimestampPrefix() const;

private:
    bool WritesAnything() const { return tools_.AI_enableLog && tools_.enable; }
    template <typename MakeText>
    void LogWhen(bool flag, MakeText& makeText) const {
        if (flag && WritesAnything()) AILog(makeText());
    }

    GameAILogTools tools_;
    const platform::engine::WallClock& clock_;
};

}  // namespace battle
