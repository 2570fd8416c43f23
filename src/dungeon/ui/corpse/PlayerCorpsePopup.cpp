/*
 * Shows a fallen hero's record and passes the player's choice on as a signal. OnPopupAwake
 * resolves the linked objects, fetches signals and services from the context and wires the
 * buttons. Show pauses the dungeon, then fills texts, slots and skill rows from a copy of the
 * record. Pray and Curse close the popup and dispatch the corpse, while the disable and destroy
 * hooks let time run on. Signals and services may be absent, in which case the parts that depend
 * on them are skipped.
 */
#include "dungeon/ui/corpse/PlayerCorpsePopup.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/fighters/HeroData.h"
#include "config/fighters/MasteryUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/corpse/CorpseUtils.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/signals/ControlSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/json/Mapper.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace dungeon {
namespace {

// Skills shown are those a hero has at this level.
constexpr int32_t kCorpseSkillListLevel = 99;
// Full white leaves the row at its brightest, and the grey below dims skills the hero had not
// equipped.
constexpr platform::engine::Color kCorpseSkillEquipped{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::engine::Color kCorpseSkillNotEquipped{0.5f, 0.5f, 0.5f, 1.0f};

std::string CorpseText(std::string_view key) { return av::LocalizationText::GetString(key, true); }

// A localised format filled in; a translation whose placeholders do not
// fit is shown as it is written rather than failing the popup.
template <class... Args>
std::string CorpseFormatted(std::string_view key, const Args&... args) {
    const std::string format = CorpseText(key);
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        core::DLog::LogWarning(fmt::format("The text {0} does not take its values", key));
        return format;
    }
}

// Does nothing for a handle without an object, so a template may leave out a panel or a row.
void SetPartActive(const platform::engine::ObjectHandle& part, bool active) {
    if (auto* object = part.Get()) object->SetActive(active);
}

// Sums the hero's level in every mastery of the table; without the table the total is 0.
int32_t CorpseTotalMasteryLevel(userdata::MainCharacterData& hero, config::ConfigManager& configs) {
    const auto masteries = configs.GetConfig<config::MasteryConfig>();
    if (!masteries) return 0;
    int32_t total = 0;
    for (const auto* info : masteries->GetMasteryInfos())
        total += config::MasteryUtils::GetMasteryLevel(*info, hero.GetMasteryData(), *masteries);
    return total;
}

// "RARE +3" for the piece worn in that slot, empty when none is.
std::string CorpseWornText(userdata::MainCharacterData& hero, config::EquipmentType type) {
    auto* worn = hero.GetCharacterEquippedEquipmentData();
    auto* inventory = hero.GetInventoryData();
    if (worn == nullptr || inventory == nullptr) return {};
    const int32_t collectId = worn->GetEquipppedEquipmentCollectId(type, config::SlotType::DEFAULT);
    // A negative id means nothing is worn in the slot, so the inventory is not asked.
    const userdata::EquipmentCollectData* piece = collectId < 0 ? nullptr : inventory->GetEquipmentCollectData(collectId);
    if (piece == nullptr) return {};
    std::string text = helpers::EnumToString(piece->configId.Rarity);
    // An unenhanced piece shows its rarity alone, without a "+0".
    if (piece->enhanceLevelObscuredInt > 0) text += fmt::format(" +{0}", piece->enhanceLevelObscuredInt);
    return text;
}

}  // namespace

void PlayerCorpsePopup::OnPopupAwake() {
    // The links come first, because the button wiring and the slot loop below work on the handles
    // they fill.
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext()) {
        auto& binder = context->Injection();
        pauseDungeonTimeSignal = binder.TryGet<PauseDungeonTimeSignal>();
        prayPlayerCorpseSignal = binder.TryGet<PrayPlayerCorpseSignal>();
        cursePlayerCorpseSignal = binder.TryGet<CursePlayerCorpseSignal>();
        heroProgress = binder.TryGet<HeroProgress>();
        playState = binder.TryGet<GameStaticData>();
    }
    platform::ui::parts::OnClick(btn_close, [this] { Hide(); });
    platform::ui::parts::OnClick(btn_curse, [this] { Curse(); });
    platform::ui::parts::OnClick(btn_pray, [this] { Pray(); });
    // The last two cosmetic slots have no equipment type and are switched off once here; FillSlots
    // passes over them.
    for (std::size_t i = 0; i < cosmeticSlot.size(); ++i)
        if (kCosmeticSlots[i] == config::EquipmentType::UNDIFINED) SetPartActive(cosmeticSlot[i], false);
}

void PlayerCorpsePopup::Pause(bool paused) {
    if (pauseDungeonTimeSignal == nullptr) return;
    // Resume comes through here while the popup is being disabled or destroyed, so an exception
    // from a listener is logged and does not break into the closing.
    try {
        pauseDungeonTimeSignal->Dispatch(paused);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void PlayerCorpsePopup::Show(PlayerCorpse data) {
    Owner().SetActive(true);
    Pause(true);
    playerCorpseData = std::move(data);
    // Without a hero record the popup still opens and pauses the dungeon, but its texts stay as
    // they were.
    if (!playerCorpseData || !playerCorpseData->MainCharacterData()) return;
    // Each showing starts on the equipment panel, whichever one was visible when the popup last
    // closed.
    SetPartActive(wgEquipmentEquipped, true);
    SetPartActive(wgCosmeticEquipped, false);
    // The three steps share one guard: if one throws, the error is logged, the later steps are
    // skipped and the popup stays open with its buttons working.
    try {
        // The record's lookups add the empty entries they ask for: the
        // popup reads a copy and the corpse stays as it lay.
        userdata::MainCharacterData hero = platform::json::DeepClone(*playerCorpseData->MainCharacterData());
        FillInformation(hero);
        FillSlots(hero);
        FillSkills(hero);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// The name, title and curse text need only the record and are set first; level, prayer bonuses and
// mastery total also need the progress service and the configs, and keep their old text without
// them.
void PlayerCorpsePopup::FillInformation(userdata::MainCharacterData& hero) {
    const std::string& name = hero.GetDisplayName();
    platform::ui::parts::SetText(lb_name, name);
    platform::ui::parts::SetText(lb_title, CorpseFormatted("CORPSE_NAME_FORMAT", name));
    platform::ui::parts::SetText(btn_corpse_desc, CorpseText("BTN_CURSE_DESC"));
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    if (heroProgress == nullptr || !configs) return;
    const int32_t level = heroProgress->Level(hero);
    platform::ui::parts::SetText(lb_level, fmt::format("{0}.{1}", av::LocalizationText::LV(), level));
    const auto heroData = heroProgress->GenerateHeroData(hero, level);
    if (heroData) {
        const auto stats = heroData->GetTotalStats();
        const config::CorpseInfo settings = corpse::CorpseUtils::GetCorpseInfo(*configs);
        // The prayer's bonuses are shares of the fallen hero's own final stats, cut to whole
        // numbers: an attack of 155 with a scale of 0.1 gives 15.5 and shows as 15. The order of
        // the values must match the placeholders in the translations, with the duration first.
        platform::ui::parts::SetText(btn_pray_desc,
                             CorpseFormatted("BTN_PRAY_DESC", static_cast<float>(settings.prayDuration),
                                       static_cast<int64_t>(std::trunc(stats->FinalAttack() * settings.prayAttackScale)),
                                       static_cast<int64_t>(std::trunc(stats->FinalDef() * settings.prayDefScale)),
                                       static_cast<int64_t>(std::trunc(stats->FinalHp() * settings.prayHPScale))));
    }
    platform::ui::parts::SetText(lb_masteryLv, CorpseFormatted("MASTERY_LV_FORMAT", CorpseTotalMasteryLevel(hero, *configs)));
}

void PlayerCorpsePopup::FillSlots(userdata::MainCharacterData& hero) {
    // The label's index picks the type from kEquipmentSlots, so the template's slot order and that
    // array have to agree. An empty slot gets an empty text, which also clears what an earlier
    // corpse left there.
    for (std::size_t i = 0; i < slot.size(); ++i) platform::ui::parts::SetText(slot[i], CorpseWornText(hero, kEquipmentSlots[i]));
    for (std::size_t i = 0; i < cosmeticSlot.size(); ++i)
        if (kCosmeticSlots[i] != config::EquipmentType::UNDIFINED)
            platform::ui::parts::SetText(cosmeticSlot[i], CorpseWornText(hero, kCosmeticSlots[i]));
}

void PlayerCorpsePopup::FillSkills(userdata::MainCharacterData& hero) {
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    // Each entry pairs a table row with whether the hero had that skill equipped.
    std::vector<std::pair<const config::CharacterActiveSkillStat*, bool>> skills;
    if (heroes) {
        // Equipped skills go in first, in the order of the PVE preset; an id without a table row
        // is dropped.
        for (const int32_t skillId : hero.GetPreset(userdata::Preset::PVE).GetSkillEquippedData().listActiveSkillEquipped)
            if (const auto* row = heroes->GetCharacterActiveSkillStat(hero.groupId, hero.subId, skillId))
                skills.emplace_back(row, true);
        // The hero's other skills follow in table order. With skills 1, 2 and 3 in the table and 3
        // and 1 equipped, the rows read 3, 1, 2, and only 2 is dimmed.
        for (const auto* row : heroes->GetAllCharacterActiveSkillStats(hero.groupId, hero.subId)) {
            // The test uses the fixed list level, not the fallen hero's own, so a skill that hero
            // had not yet reached can appear too.
            if (!row->IsUnlock(kCorpseSkillListLevel)) continue;
            // Compared by skill id, so an equipped skill is not listed a second time as
            // unequipped.
            const bool listed = std::any_of(skills.begin(), skills.end(), [row](const auto& shown) {
                return shown.first->skillId == row->skillId;
            });
            if (!listed) skills.emplace_back(row, false);
        }
    }
    // The rows made by the template set the limit: skills beyond them are not shown, and spare
    // rows are switched off. Without the hero table the list is empty and all rows go dark.
    for (std::size_t i = 0; i < SkillViews.size(); ++i) {
        SetPartActive(SkillViews[i], i < skills.size());
        if (i >= skills.size()) continue;
        // A skill whose name has no text in the language shows its table name.
        const std::string name = av::LocalizationText::GetString(skills[i].first->localizeName, false);
        platform::ui::parts::SetText(SkillViews[i], name.empty() ? skills[i].first->name : name);
        // The colour is set on every fill, since a row may have shown a skill of the other kind
        // for an earlier corpse.
        platform::ui::parts::SetTextColor(SkillViews[i], skills[i].second ? kCorpseSkillEquipped : kCorpseSkillNotEquipped);
    }
}

void PlayerCorpsePopup::Pray() {
    // The corpse is copied before Hide, so whatever closing does to the popup's data, the signal
    // carries the corpse that was shown.
    const PlayerCorpse data = playerCorpseData;
    Hide();
    if (prayPlayerCorpseSignal) prayPlayerCorpseSignal->Dispatch(data);
}

void PlayerCorpsePopup::Curse() {
    const PlayerCorpse data = playerCorpseData;
    // Same order as in Pray: the popup is closed before the signal's listeners run, so they do not
    // act with it still open.
    Hide();
    if (cursePlayerCorpseSignal) cursePlayerCorpseSignal->Dispatch(data);
}

}  // namespace dungeon
