#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"

// The daily challenge's commands that are not built yet: each says so once
// and finishes. Each goes when its command is built.
namespace features {

class EnterDailyChallengeCmd final : public app::NotBuiltCommand<EnterDailyChallengeCmd, EnterDailyChallengeSignal> {
public:
    static constexpr std::string_view kClassName = "EnterDailyChallengeCmd";
};

class CheckEnterDailyChallengeOfflineCmd final
    : public app::NotBuiltCommand<CheckEnterDailyChallengeOfflineCmd, CheckEnterDailyChallengeOfflineSignal> {
public:
    static constexpr std::string_view kClassName = "CheckEnterDailyChallengeOfflineCmd";
};

class UpdateChallengeResultCmd final
    : public app::NotBuiltCommand<UpdateChallengeResultCmd, UpdateChallengeResultSignal> {
public:
    static constexpr std::string_view kClassName = "UpdateChallengeResultCmd";
};

class ShowChallengeSelectBuffPopupCmd final
    : public app::NotBuiltCommand<ShowChallengeSelectBuffPopupCmd, ShowChallengeSelectBuffPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowChallengeSelectBuffPopupCmd";
};

class ShowDailyChallengePopupCmd final
    : public app::NotBuiltCommand<ShowDailyChallengePopupCmd, dungeon::ShowDailyChallengePopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowDailyChallengePopupCmd";
};

class LoadTestDailyChallengeSceneCmd final
    : public app::NotBuiltCommand<LoadTestDailyChallengeSceneCmd, LoadTestDailyChallengeSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestDailyChallengeSceneCmd";
};

}  // namespace features
