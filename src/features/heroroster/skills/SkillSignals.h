#pragma once

#include <cstdint>

#include "config/enums/SkillEnums.h"
#include "core/signals/Signal.h"
#include "features/heroroster/skills/ShowSkillInfoParameter.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "ui/notices/ShowPopupNotifyParameter.h"
#include "userdata/RewardReason.h"
#include "userdata/SkillEquippedData.h"

namespace userdata {
class MainCharacterData;
}

// The skill feature's signals. The skill manager's, the purchase popup's,
// the skill tree's, the controller layout popup's and the layout-change
// notice are declared where the battle, the resource bar and the settings use
// them (dungeon::ShowSkillManagerPopupSignal, ui::ShowPurchaseSkillPointPopupSignal,
// dungeon::ShowSkillTreePopupSignal, ShowControlLayoutPopupSignal,
// dungeon::OnChangeControllerLayoutSignal).
namespace features {

// Opens the swap popup of the hero's preset.
struct ShowSwapSkillPopupSignal : core::Signal<userdata::MainCharacterData*, userdata::Preset> {};
struct ShowPvpSkillGuidePopupSignal : core::Signal<> {};
// The skill tooltip.
struct ShowSkillInfoPopupSignal : core::Signal<ShowSkillInfoParameter> {};
// The scene-entry notices' popups: the pending level-up's, then the queued
// new skills' announcements.
struct ShowCharacterLevelUpPopupSignal : core::Signal<ui::ShowPopupNotifyParameter> {};
struct ShowNewSkillUnlockNotifyPopupSignal : core::Signal<ui::ShowPopupNotifyParameter> {};

// Skill points granted for a reason: a level-up's are points by level, any
// other's bonus points.
struct AddCharacterSkillPointSignal : core::Signal<int32_t, userdata::RewardReason> {};
// Skill points asked for, bought with crystals up to the purchase limit.
struct PurchaseSkillPointSignal : core::Signal<int32_t> {};
// The skill screen's edited loadout of a preset, to be saved.
struct SaveCharacterSkillDataSignal : core::Signal<userdata::SkillEquippedData, userdata::Preset> {};
// The controller layout the player chose.
struct ChangeControllerLayoutSignal : core::Signal<int32_t> {};

// The value added; the points bought.
struct OnAddCharacterSkillPointSuccessSignal : core::Signal<int32_t> {};
struct OnPurchaseSkillPointSuccessSignal : core::Signal<int32_t> {};
struct OnSwapSkillSignal : core::Signal<> {};

// Requests between the skill screens and their mediator: a skill number, a
// rune where one is meant, points and the preset.
struct InvestSkillPointToRuneOfActiveSkillSignal : core::Signal<int32_t, config::loadout::RuneType, int32_t, userdata::Preset> {};
struct DivestSkillPointFromRuneOfActiveSkillSigSnal : core::Signal<int32_t, config::loadout::RuneType, userdata::Preset> {};
struct InvestSkillPointToSignatureSkillSignal : core::Signal<int32_t, int32_t, userdata::Preset> {};
struct DivestSkillPointFromSignatureSkillSignal : core::Signal<int32_t, userdata::Preset> {};
struct InvestSkillPointToPassiveSkillSignal : core::Signal<int32_t, int32_t, userdata::Preset> {};
struct DivestSkillPointFromPassiveSkillSignal : core::Signal<int32_t, userdata::Preset> {};

}  // namespace features
