#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/heroroster/skills/ui/SkillScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/SkillEquippedData.h"

namespace config {
struct ISkillStat;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The parts of the signature and passive cell template, handed to the cell
// kind a row makes on it.
class SkillCacheObj final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_level, lb_unlockLevel, sp_icon, btn_plus, btn_minus, wg_click,
        wg_select, wg_lock, wg_level;
    dungeon::ControlLinks links;

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// A skill cell levelled with points: name, level out of its maximum, unlock
// level, a grey icon with a lock while the hero's level is below it, and,
// while selected, the invest and divest buttons (not for a locked skill or
// a screen that only shows).
class AbsSkillView : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_level, lb_unlockLevel, sp_icon, btn_plus, btn_minus, wg_click,
        wg_select, wg_lock, wg_level;
    const config::ISkillStat* skillStat = nullptr;
    int32_t level = 0;
    int32_t maxLevel = 0;
    bool unlock = false;
    bool allowEdit = false;
    bool hasSelect = false;
    std::function<void(int32_t)> OnSelect;

    // Takes the parts of the template's holder and ties the buttons.
    void Init(const SkillScreenServices& services, const SkillCacheObj& holder);
    void Show(userdata::MainCharacterData& hero, const config::ISkillStat& skill, bool allowEdit,
              userdata::Preset preset);
    void Hide();
    void Select();
    void UnSelect();
    void Click();
    void Invest();
    void Divest();

protected:
    virtual int32_t GetCurrentLevel(userdata::MainCharacterData& hero, const config::ISkillStat& skill,
                                    userdata::Preset preset) = 0;
    virtual int32_t GetMaxLevel(const config::ISkillStat& skill) = 0;
    virtual void Invest(const config::ISkillStat& skill, int32_t points, userdata::Preset preset) = 0;
    virtual void Divest(const config::ISkillStat& skill, userdata::Preset preset) = 0;

    SkillScreenServices services;

private:
    userdata::MainCharacterData* mainCharacterData = nullptr;
    userdata::Preset preset = userdata::Preset::PVE;
};

class SignatureSkillView final : public AbsSkillView {
protected:
    int32_t GetCurrentLevel(userdata::MainCharacterData& hero, const config::ISkillStat& skill,
                            userdata::Preset preset) override;
    int32_t GetMaxLevel(const config::ISkillStat& skill) override;
    void Invest(const config::ISkillStat& skill, int32_t points, userdata::Preset preset) override;
    void Divest(const config::ISkillStat& skill, userdata::Preset preset) override;
};

class PassiveSkillView final : public AbsSkillView {
protected:
    int32_t GetCurrentLevel(userdata::MainCharacterData& hero, const config::ISkillStat& skill,
                            userdata::Preset preset) override;
    int32_t GetMaxLevel(const config::ISkillStat& skill) override;
    void Invest(const config::ISkillStat& skill, int32_t points, userdata::Preset preset) override;
    void Divest(const config::ISkillStat& skill, userdata::Preset preset) override;
};

// A row of four cells, made from the shared cell template as the row's kind.
class AbsSkillRowView : public platform::engine::Component {
public:
    static constexpr const char* kCellTemplatePath = "GUIPrefabs/Skill/SignatureSkillView";
    static constexpr std::size_t kCellCount = 4;

    std::vector<platform::engine::ObjectHandle> table;
    platform::engine::ObjectHandle line;
    dungeon::ControlLinks links;
    std::vector<AbsSkillView*> signatureSkillViews;
    std::function<void(int32_t)> OnSelect;

    void Init(const SkillScreenServices& services);
    void Show(userdata::MainCharacterData& hero, const std::vector<const config::ISkillStat*>& skills,
              int32_t selected, bool allowEdit, userdata::Preset preset);
    void Select(int32_t skillId);

protected:
    void Awake() override { links.Resolve(Owner()); }
    virtual AbsSkillView& GetSkillViewType(platform::engine::SceneObject& cell) = 0;
};

class SignatureSkillRowView final : public AbsSkillRowView {
protected:
    AbsSkillView& GetSkillViewType(platform::engine::SceneObject& cell) override;
};

class PassiveSkillRowView final : public AbsSkillRowView {
public:
    // The width of the line joining a passive row's cells, by their number.
    static float LineWidth(std::size_t skills);

protected:
    AbsSkillView& GetSkillViewType(platform::engine::SceneObject& cell) override;
};

// A tab of skills levelled with points: three rows and the selected skill's
// value at its level and at the next, both as the gain over level 0. The
// selection survives refreshes and goes back to row 1's first skill when the
// panel hides.
class AbsSkillContainer : public platform::engine::Component {
public:
    platform::engine::ObjectHandle row_1, row_2, row_3, lb_current, lb_next;
    dungeon::ControlLinks links;
    int32_t curSkillId = 0;
    bool allowEdit = false;

    void Init(const SkillScreenServices& services);
    void Show(userdata::MainCharacterData& hero, bool allowEdit, userdata::Preset preset);
    void Hide();
    void Select(int32_t skillId);
    void ShowValue(userdata::Preset preset);
    std::array<AbsSkillRowView*, 3> Rows() const;

protected:
    void Awake() override { links.Resolve(Owner()); }
    void OnDisable() override { curSkillId = 0; }

    virtual std::array<std::vector<const config::ISkillStat*>, 3> OnShow(userdata::MainCharacterData& hero) = 0;
    virtual const config::ISkillStat* GetCurrentSkillStat(userdata::MainCharacterData& hero, int32_t skillId) = 0;
    virtual int32_t GetCurrentLevel(userdata::MainCharacterData& hero, const config::ISkillStat& skill,
                                    userdata::Preset preset) = 0;
    virtual bool IsMaxLevel(const config::ISkillStat& skill, int32_t level) = 0;
    virtual double GetValueInVisual(const config::ISkillStat& skill, int32_t level) = 0;

    SkillScreenServices services;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    userdata::Preset preset = userdata::Preset::PVE;
};

// The hero's moves: attacks, dashes and aerial attacks; the plain jumps are
// not shown.
class SignatureSkillContainer final : public AbsSkillContainer {
protected:
    std::array<std::vector<const config::ISkillStat*>, 3> OnShow(userdata::MainCharacterData& hero) override;
    const config::ISkillStat* GetCurrentSkillStat(userdata::MainCharacterData& hero, int32_t skillId) override;
    int32_t GetCurrentLevel(userdata::MainCharacterData& hero, const config::ISkillStat& skill,
                            userdata::Preset preset) override;
    bool IsMaxLevel(const config::ISkillStat& skill, int32_t level) override;
    double GetValueInVisual(const config::ISkillStat& skill, int32_t level) override;
};

// The hero's passive skills: offence, defence, and the rest.
class PassiveSkillContainer final : public AbsSkillContainer {
protected:
    std::array<std::vector<const config::ISkillStat*>, 3> OnShow(userdata::MainCharacterData& hero) override;
    const config::ISkillStat* GetCurrentSkillStat(userdata::MainCharacterData& hero, int32_t skillId) override;
    int32_t GetCurrentLevel(userdata::MainCharacterData& hero, const config::ISkillStat& skill,
                            userdata::Preset preset) override;
    bool IsMaxLevel(const config::ISkillStat& skill, int32_t level) override;
    double GetValueInVisual(const config::ISkillStat& skill, int32_t level) override;
};

void RegisterSkillLevelPanelComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
