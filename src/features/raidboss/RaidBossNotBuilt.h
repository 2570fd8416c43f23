#pragma once

#include <string_view>

#include "app/context/NotBuilt.h"
#include "core/signals/Signal.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/inject/View.h"

// What the raid binds for its parts not built yet: signals without their
// payloads yet, commands that say they are not built, views without
// behaviour and mediators that do nothing. Each goes when its part is built.
namespace features {

struct FindRaidPartySignal : core::Signal<> {};
struct ShowRaidFindPartyPopupSignal : core::Signal<> {};
struct ShowRaidUserInfoSignal : core::Signal<> {};
struct ShowRaidUserInfoPopupSignal : core::Signal<> {};
struct ShowRaidStartNewSeasonPopupSignal : core::Signal<> {};
struct ClaimRaidEndSeasonRewardSignal : core::Signal<> {};
struct AddRewardFromClaimRaidEndSeasonSignal : core::Signal<> {};
struct LoadSeasonalRewardsStatusSignal : core::Signal<> {};
struct LoadRaidRankDataSignal : core::Signal<> {};
struct LoadRaidGlobalProgressSignal : core::Signal<> {};
struct LoadRaidGlobalRewardStatusSignal : core::Signal<> {};
struct ClaimRaidGlobalRewardSignal : core::Signal<> {};
struct AddRewardFromClaimRaidGlobalSignal : core::Signal<> {};

class EnterRaidBossCmd final : public app::NotBuiltCommand<EnterRaidBossCmd, EnterRaidBossSignal> {
public:
    static constexpr std::string_view kClassName = "EnterRaidBossCmd";
};

class ShowRaidPreparationPopupCmd final : public app::NotBuiltCommand<ShowRaidPreparationPopupCmd, ShowRaidPreparationPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidPreparationPopupCmd";
};

class CheckEnterRaidOfflineCmd final : public app::NotBuiltCommand<CheckEnterRaidOfflineCmd, CheckEnterRaidOfflineSignal> {
public:
    static constexpr std::string_view kClassName = "CheckEnterRaidOfflineCmd";
};

class CheckEnterRaidOnlineCmd final : public app::NotBuiltCommand<CheckEnterRaidOnlineCmd, CheckEnterRaidOnlineSignal> {
public:
    static constexpr std::string_view kClassName = "CheckEnterRaidOnlineCmd";
};

class ShowRaidFindPartyPopupCmd final : public app::NotBuiltCommand<ShowRaidFindPartyPopupCmd, ShowRaidFindPartyPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidFindPartyPopupCmd";
};

class ShowRaidSeasonalRewardPopupCmd final : public app::NotBuiltCommand<ShowRaidSeasonalRewardPopupCmd, ShowRaidSeasonalRewardPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidSeasonalRewardPopupCmd";
};

class ShowRaidUserInfoCmd final : public app::NotBuiltCommand<ShowRaidUserInfoCmd, ShowRaidUserInfoSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidUserInfoCmd";
};

class ShowRaidUserInfoPopupCmd final : public app::NotBuiltCommand<ShowRaidUserInfoPopupCmd, ShowRaidUserInfoPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidUserInfoPopupCmd";
};

class ShowRaidStartNewSeasonPopupCmd final : public app::NotBuiltCommand<ShowRaidStartNewSeasonPopupCmd, ShowRaidStartNewSeasonPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidStartNewSeasonPopupCmd";
};

class ShowRaidGlobalRewardPopupCmd final : public app::NotBuiltCommand<ShowRaidGlobalRewardPopupCmd, ShowRaidGlobalRewardPopupSignal> {
public:
    static constexpr std::string_view kClassName = "ShowRaidGlobalRewardPopupCmd";
};

class FindRaidPartyCmd final : public app::NotBuiltCommand<FindRaidPartyCmd, FindRaidPartySignal> {
public:
    static constexpr std::string_view kClassName = "FindRaidPartyCmd";
};

class CheckShowRaidPopupCmd final : public app::NotBuiltCommand<CheckShowRaidPopupCmd, CheckShowRaidPopupSignal> {
public:
    static constexpr std::string_view kClassName = "CheckShowRaidPopupCmd";
};

class GetRaidLeaderboardDataCmd final : public app::NotBuiltCommand<GetRaidLeaderboardDataCmd, GetRaidLeaderboardDataSignal> {
public:
    static constexpr std::string_view kClassName = "GetRaidLeaderboardDataCmd";
};

class ClaimRaidEndSeasonRewardCmd final : public app::NotBuiltCommand<ClaimRaidEndSeasonRewardCmd, ClaimRaidEndSeasonRewardSignal> {
public:
    static constexpr std::string_view kClassName = "ClaimRaidEndSeasonRewardCmd";
};

class AddRewardFromClaimRaidEndSeasonCmd final : public app::NotBuiltCommand<AddRewardFromClaimRaidEndSeasonCmd, AddRewardFromClaimRaidEndSeasonSignal> {
public:
    static constexpr std::string_view kClassName = "AddRewardFromClaimRaidEndSeasonCmd";
};

class UpdateRaidSeasonEndTimeCmd final : public app::NotBuiltCommand<UpdateRaidSeasonEndTimeCmd, UpdateRaidSeasonEndTimeSignal> {
public:
    static constexpr std::string_view kClassName = "UpdateRaidSeasonEndTimeCmd";
};

class LoadSeasonalRewardsStatusCmd final : public app::NotBuiltCommand<LoadSeasonalRewardsStatusCmd, LoadSeasonalRewardsStatusSignal> {
public:
    static constexpr std::string_view kClassName = "LoadSeasonalRewardsStatusCmd";
};

class LoadRaidRankDataCmd final : public app::NotBuiltCommand<LoadRaidRankDataCmd, LoadRaidRankDataSignal> {
public:
    static constexpr std::string_view kClassName = "LoadRaidRankDataCmd";
};

class LoadRaidGlobalProgressCmd final : public app::NotBuiltCommand<LoadRaidGlobalProgressCmd, LoadRaidGlobalProgressSignal> {
public:
    static constexpr std::string_view kClassName = "LoadRaidGlobalProgressCmd";
};

class LoadRaidGlobalRewardStatusCmd final : public app::NotBuiltCommand<LoadRaidGlobalRewardStatusCmd, LoadRaidGlobalRewardStatusSignal> {
public:
    static constexpr std::string_view kClassName = "LoadRaidGlobalRewardStatusCmd";
};

class ClaimRaidGlobalRewardCmd final : public app::NotBuiltCommand<ClaimRaidGlobalRewardCmd, ClaimRaidGlobalRewardSignal> {
public:
    static constexpr std::string_view kClassName = "ClaimRaidGlobalRewardCmd";
};

class AddRewardFromClaimRaidGlobalCmd final : public app::NotBuiltCommand<AddRewardFromClaimRaidGlobalCmd, AddRewardFromClaimRaidGlobalSignal> {
public:
    static constexpr std::string_view kClassName = "AddRewardFromClaimRaidGlobalCmd";
};

class AddCharacterRaidEntryCmd final : public app::NotBuiltCommand<AddCharacterRaidEntryCmd, AddCharacterRaidEntrySignal> {
public:
    static constexpr std::string_view kClassName = "AddCharacterRaidEntryCmd";
};

class LoadTestRaidSceneCmd final : public app::NotBuiltCommand<LoadTestRaidSceneCmd, LoadTestRaidSceneSignal> {
public:
    static constexpr std::string_view kClassName = "LoadTestRaidSceneCmd";
};

class RaidPreparationPopup final : public platform::inject::View {};
class RaidPreparationPopupMediator final : public app::NotBuiltMediator<RaidPreparationPopupMediator, RaidPreparationPopup> {
public:
    static constexpr std::string_view kClassName = "RaidPreparationPopupMediator";
};

class RaidUserInfoPopup final : public platform::inject::View {};
class RaidUserInfoPopupMediator final : public app::NotBuiltMediator<RaidUserInfoPopupMediator, RaidUserInfoPopup> {
public:
    static constexpr std::string_view kClassName = "RaidUserInfoPopupMediator";
};

class RaidSeasonTimeLeftView final : public platform::inject::View {};
class RaidSeasonTimeLeftMediator final : public app::NotBuiltMediator<RaidSeasonTimeLeftMediator, RaidSeasonTimeLeftView> {
public:
    static constexpr std::string_view kClassName = "RaidSeasonTimeLeftMediator";
};

class RaidPersonalInfoView final : public platform::inject::View {};
class RaidPersonalInfoMediator final : public app::NotBuiltMediator<RaidPersonalInfoMediator, RaidPersonalInfoView> {
public:
    static constexpr std::string_view kClassName = "RaidPersonalInfoMediator";
};

class RaidGlobalProgressView final : public platform::inject::View {};
class RaidGlobalProgressMediator final : public app::NotBuiltMediator<RaidGlobalProgressMediator, RaidGlobalProgressView> {
public:
    static constexpr std::string_view kClassName = "RaidGlobalProgressMediator";
};

}  // namespace features
