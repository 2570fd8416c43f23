#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"

namespace config {
struct CharacterActiveSkillStat;
struct CharacterPassiveSkillStat;
struct CharacterSignatureSkillStat;
struct ISkillStat;
}  // namespace config

namespace features {

struct TestDungeonTools;

// One active skill of the test hero in the test dungeon's skill panel: its
// three rune levels and its order number, stored in the tool record when
// they are within the skill's bounds.
class TestDungeonActiveSkill : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_lock;
    platform::engine::ObjectHandle lb_order;
    platform::engine::ObjectHandle wg_lock;
    platform::engine::ObjectHandle wg_rune;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle powerLevel;
    platform::engine::ObjectHandle arcaneLevel;
    platform::engine::ObjectHandle tacticLevel;
    platform::engine::ObjectHandle order;
    platform::ui::UiEvent<> UpdateData;
    platform::ui::UiEvent<> updateRune;
    platform::ui::UiEvent<> updateOrder;
    // The skill last shown; null before the first Show.
    const config::CharacterActiveSkillStat* activeSkillStat = nullptr;
    // The record the row writes into; the scene sets it before the rows wake.
    TestDungeonTools* tools = nullptr;
    dungeon::ControlLinks links;

    void Show(const config::CharacterActiveSkillStat& stat, int32_t characterLevel);
    void Hide();
    // Whether the row is shown with a skill.
    bool Shows() const;
    void UpdateAllRune();
    // Stores the input's level when it is within 0 and the skill's rune
    // count of the kind, then raises UpdateData; a value out of bounds is
    // only corrected in the input. Throws core::FormatError for a text that
    // is no whole number.
    void UpdateRune(const platform::engine::ObjectHandle& input, config::loadout::RuneType runeType);
    // Stores the order input, without bounds.
    void UpdateOrder();

private:
    void Awake() override;
};

// One signature skill of the test hero: its level, stored in the tool
// record when it is within the skill's value count.
class TestDungeonSignatureSkillView : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_lock;
    platform::engine::ObjectHandle wg_lock;
    platform::engine::ObjectHandle wg_rune;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle level;
    platform::ui::UiEvent<> UpdateData;
    const config::ISkillStat* skillStat = nullptr;
    TestDungeonTools* tools = nullptr;
    dungeon::ControlLinks links;

    void Show(const config::ISkillStat& stat, int32_t characterLevel);
    void Hide();
    bool Shows() const;
    // As the active row's rune input, with GetMaxLevel as the bound and
    // ChangeLevel storing the value.
    void UpdateRune(const platform::engine::ObjectHandle& input);
    virtual int32_t GetMaxLevel(const config::ISkillStat& stat) const;
    virtual void ChangeLevel(const config::ISkillStat& stat, int32_t value);

private:
    void Awake() override;
};

// A passive skill's row: the signature row's behaviour on the passive
// skill's values and levels.
class TestDungeonPassiveSkill final : public TestDungeonSignatureSkillView {
public:
    int32_t GetMaxLevel(const config::ISkillStat& stat) const override;
    void ChangeLevel(const config::ISkillStat& stat, int32_t value) override;
};

// Signature or passive skills sorted into the panel's three groups of rows.
struct SeperateData {
    std::vector<const config::ISkillStat*> row1;
    std::vector<const config::ISkillStat*> row2;
    std::vector<const config::ISkillStat*> row3;
};

// Attack, Dash and Aerial to rows 1, 2 and 3; Jump to none.
SeperateData SeprateSignatureSkill(const std::vector<const config::CharacterSignatureSkillStat*>& stats);
// Attack kinds to row 1, defence kinds to row 2, the others to row 3.
SeperateData SeperatePassiveSkill(const std::vector<const config::CharacterPassiveSkillStat*>& stats);

// Views 0 to 3 show row 1, 4 to 7 row 2, 8 on row 3; a view past its row's
// length is hidden. With `init` each shown view's level input first takes
// the record's level of its skill (the passive level for a passive skill).
void UpdateSkill2(TestDungeonTools& tools, int32_t characterLevel, bool init, const SeperateData& seperateData,
                  const std::vector<TestDungeonSignatureSkillView*>& views);

// The text as a whole number; core::FormatError for any other text.
int32_t ParseWholeNumber(const std::string& text);

// What the developer panels' skill rows share.
// The stat view `viewIndex` shows: views 0 to 3 show row 1, 4 to 7 row 2,
// 8 on row 3; null for a view past its row's length.
const config::ISkillStat* SkillOfView(const SeperateData& seperateData, std::size_t viewIndex);

// A typed level against its bound: a negative one counts as 0, one above
// the bound is cut to it; either way `corrected` says the input must show
// `value` instead of what was typed.
struct CheckedLevel {
    int32_t value = 0;
    bool corrected = false;
};
CheckedLevel CheckLevel(int32_t typed, int32_t max);

// The lock, the rune widget and the unlock level ("Lv.5") of a row.
void ShowLock(const platform::engine::ObjectHandle& lock, const platform::engine::ObjectHandle& rune,
              const platform::engine::ObjectHandle& lockLabel, int32_t unlockLevel, int32_t characterLevel);

// Runs the action on each submit of the input; a failure ends it where it
// stands and is logged.
void OnSubmitOf(const platform::engine::ObjectHandle& input, std::function<void()> action);

}  // namespace features
