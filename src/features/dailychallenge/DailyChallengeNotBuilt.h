#pragma once

#include <string_view>

#include "dungeon/ports/ChallengePopupSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "ui/notices/NotBuilt.h"

// The daily challenge's commands that are not built yet: each says so once
// and finishes. Each goes when its command is built.
namespace features {

class LoadTestDailyChallengeSceneCmd final
    : public ui::NotBuiltCommand<LoadTestDailyChallengeSceneCmd, LoadTestDailyChallengeSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestDailyChallengeSceneCmd";
};

}  // namespace features
