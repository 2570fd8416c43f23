#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "config/economy/equipment/ComparerItemResult.h"
#include "features/crafting/ReforgeUtils.h"
#include "features/crafting/RuneSignals.h"
#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EquipmentInfoContainer;
class ParticleRunAroundFx;

// The level difference beside one skill row's level label: an arrow and
// the label rewritten as "level (+n)" in the gain or loss colour; no
// difference restores the label.
class ReforgeSkillDiffView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/ReforgeSkillDiffView";

    platform::engine::ObjectHandle sp_arrow, container, lb_target;
    dungeon::ControlLinks links;
    platform::engine::Color colorLb{1.0f, 1.0f, 1.0f, 1.0f};
    std::string hexColor = "FFFFFF";

    struct ComparerResult {
        std::string arrowName;
        std::string color;
    };

    void Init(const platform::engine::ObjectHandle& label);
    void Show(const ShowDiffSkillParameter& line);
    void Hide();
    // "arrow_green" and the gain colour above 0, "arrow_red" and the loss
    // colour below.
    static ComparerResult GetComparerResult(float difference);
    void ResetTargetLabel();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// One side of the result: the piece in the item panel, its skill
// differences, its button under the panel (keep or take) and, on the
// candidate's side, the new name and a highlight round the changed area.
class ReforgeComparerView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle container, btnClick;
    dungeon::ControlLinks links;
    EquipmentInfoContainer* equipmentInfoContainer = nullptr;
    std::vector<ReforgeSkillDiffView*> skillDiffViews;
    ParticleRunAroundFx* particleRunAroundFx = nullptr;

    void Init(std::function<void()> action);
    // The candidate's side highlights area `boundIndex` of the panel (none
    // below 0).
    void Show(const userdata::EquipmentCollectData& piece, const std::vector<config::ShowSubStatParameter>& mainLines,
              const std::vector<config::ShowSubStatParameter>& subLines, const std::vector<ShowDiffSkillParameter>& skills,
              bool isLeft, int boundIndex);
    // The panel's areas a highlight may go round: main stat, bonus stats,
    // skills, rune slots.
    std::array<platform::engine::ObjectHandle, 4> HighlightAreas() const;

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }

private:
    void InitSkillDiff();
    void ShowSkillDiff(const std::vector<ShowDiffSkillParameter>& lines);
    void Highlight(int boundIndex);

    std::function<void()> callback;
};

// The two sides of a reforge result.
class ReforgeComparerContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle originalEquipmentView, reforgedEquipmentView;
    dungeon::ControlLinks links;
    bool isInited = false;

    void Init(std::function<void()> cbKeep, std::function<void()> cbTake);
    void ShowComparer(const userdata::EquipmentCollectData& originalEquipment,
                      const userdata::EquipmentCollectData& reforgeEquipment, config::ReforgeType reforgeType,
                      bool enableKeep);
    // A stat-type reforge reads as all new: each candidate line without a
    // difference takes its own value as one.
    static void FormatNewStatToDiff(config::ComparerItemResult& comparerItemResult);
    // The area the candidate's highlight goes round for the kind: the main
    // stat for a tier, the bonus stats for a stat kind, the skills for a
    // skill kind, the rune slots for a socket; none otherwise.
    static int HighlightIndex(config::ReforgeType reforgeType);

    ReforgeComparerView* Original() const;
    ReforgeComparerView* Reforged() const;

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// The owned piece and the reforge's candidate side by side: keep the piece
// (when allowed) or take the candidate. The back key does nothing: only the
// two buttons close it.
class ReforgeResultConfirmPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/ReforgeResultConfirmPopup";

    platform::engine::ObjectHandle ComparerContainer;
    dungeon::ControlLinks links;
    std::optional<ShowReforgeResultConfirmParameter> parameter;

    std::string_view TypeName() const override { return "ReforgeResultConfirmPopup"; }
    bool EnableBack() const override { return false; }

    void Show(ShowReforgeResultConfirmParameter shown);
    void OnClickKeepOrignal();
    void OnClickTakeNew();

    ReforgeComparerContainer* Comparer() const;

private:
    void OnPopupAwake() override { links.Resolve(Owner()); }
};

class ShowReforgeResultConfirmPopupCmd final : public ui::ShellShowPopupCmd<ShowReforgeResultConfirmParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return ReforgeResultConfirmPopup::kTemplatePath; }
    void Execute(ShowReforgeResultConfirmParameter parameter) override {
        GetInstance<ReforgeResultConfirmPopup>().Show(std::move(parameter));
    }
};

void RegisterReforgeResultComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
