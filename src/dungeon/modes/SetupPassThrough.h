#pragma once

#include <string_view>

#include "platform/inject/Command.h"

namespace dungeon {

// A set-up step whose class comes with a later part of the game: it lets
// its mode's sequence go on.
template <const char* Name>
class SetupPassThrough final : public platform::inject::Command<> {
public:
    static constexpr std::string_view kName = Name;
    void Execute() override {}
};

// The daily challenge's steps that come with its feature.
inline constexpr char kInitDailyChallengeBattleSystemCmd[] = "InitDailyChallengeBattleSystemCmd";
inline constexpr char kInitDailyChallengeRewardSystemCmd[] = "InitDailyChallengeRewardSystemCmd";
// The raid's developer boss panels, which only developer builds have.
inline constexpr char kInitTestBossHpInterfaceCmd[] = "InitTestBossHpInterfaceCmd";

}  // namespace dungeon
