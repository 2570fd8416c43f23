#pragma once

#include <cstdint>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"

namespace config {
struct CharacterActiveSkillStat;
struct ISkillStat;
}  // namespace config
namespace userdata {
class MainCharacterData;
class SkillEquippedData;
}  // namespace userdata

namespace features {

struct SeperateData;

// The PVP preset's skills of the hero being edited (the adventure preset's
// while the hero has no PVP preset yet).
userdata::SkillEquippedData& PvpSkills(userdata::MainCharacterData& record);

// One active skill of the developer hero editor: its three rune levels and
// its place in the PVP skill bar, written into the record's PVP preset.
class PvpTestActiveSkill final : public platform::engine::Component {
public:
    // The place shown for a skill that is not in the bar.
    static constexpr int32_t kNotEquippedOrder = 99;
    // The bar's place that takes only an ultimate skill.
    static constexpr int32_t kUltimatePlace = 4;

    platform::engine::ObjectHandle lb_name, lb_lock, wg_lock, sp_icon, wg_rune;
    platform::engine::ObjectHandle powerLevel, arcaneLevel, tacticLevel, order;
    platform::ui::UiEvent<> UpdateData;
    const config::CharacterActiveSkillStat* skillStat = nullptr;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    dungeon::ControlLinks links;

    void Show(userdata::MainCharacterData& record, const config::CharacterActiveSkillStat& stat, int32_t heroLevel);
    void Hide();
    // The typed level, 0 for a negative one and cut to the rune's maximum
    // (the input then shows the value used), into the preset; raises
    // UpdateData. Throws core::FormatError for a text that is no whole
    // number, the preset unchanged.
    void UpdateRune(const platform::engine::ObjectHandle& input, config::loadout::RuneType runeType);
    // Places the skill at the typed place when the place takes it (4 only
    // an ultimate, the others only a skill that is not); raises UpdateData
    // whatever the place.
    void UpdateOrder();
    void UpdateAllRune();

private:
    void Awake() override;
};

// One signature skill of the developer hero editor: its level in the PVP
// preset. A level out of bounds is only corrected in the input.
class PvpTestSignatureSkill : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_lock, wg_lock, sp_icon, wg_rune, level;
    platform::ui::UiEvent<> UpdateData;
    const config::ISkillStat* skillStat = nullptr;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    dungeon::ControlLinks links;

    void Show(userdata::MainCharacterData& record, const config::ISkillStat& stat, int32_t heroLevel);
    void Hide();
    void UpdateRune(const platform::engine::ObjectHandle& input);
    virtual int32_t GetMaxLevel(const config::ISkillStat& stat) const;
    // Sets the level and logs the skill id, the new level and the
    // adventure preset's level of it as an error line.
    virtual void ChangeLevel(const config::ISkillStat& stat, int32_t value);

private:
    void Awake() override;
};

// A passive skill's row: the signature row on the passive skill's values
// and levels, without the log line.
class PvpTestPassiveSkill final : public PvpTestSignatureSkill {
public:
    int32_t GetMaxLevel(const config::ISkillStat& stat) const override;
    void ChangeLevel(const config::ISkillStat& stat, int32_t value) override;
};

// The skill part of the developer hero editor: the active, signature and
// passive rows found under its three tables when it wakes.
class PvpTestSkillContainer final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle wg_more, btn_more, btn_closeMore, table_active, table_signature, table_passive;
    // Raised after every change of a row.
    platform::ui::UiEvent<> onEdit;
    std::vector<PvpTestActiveSkill*> activeSkills;
    std::vector<PvpTestSignatureSkill*> signatureSkillViews;
    std::vector<PvpTestSignatureSkill*> passiveSkills;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    dungeon::ControlLinks links;

    // Fills every row from the record; throws std::logic_error without the
    // hero tables.
    void Show(userdata::MainCharacterData& record);

private:
    void Awake() override;
};

// Views of a kind as the grouping says; each shown view's level input
// first takes the PVP preset's level of its skill.
void UpdateSkill2(userdata::MainCharacterData& record, int32_t heroLevel, const SeperateData& seperateData,
                  const std::vector<PvpTestSignatureSkill*>& views);

}  // namespace features
