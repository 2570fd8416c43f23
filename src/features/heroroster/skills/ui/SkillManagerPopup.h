#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/heroroster/skills/ui/SkillScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/SkillEquippedData.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::ui {
class AtlasLibrary;
}
namespace ui {
class UserResourcesView;
}

namespace features {

class AbsSkillContainer;
class ActiveSkillContainer;
struct DivestSkillPointFromPassiveSkillSignal;
struct DivestSkillPointFromRuneOfActiveSkillSigSnal;
struct DivestSkillPointFromSignatureSkillSignal;
struct InvestSkillPointToPassiveSkillSignal;
struct InvestSkillPointToRuneOfActiveSkillSignal;
struct InvestSkillPointToSignatureSkillSignal;
struct OnAddCharacterSkillPointSuccessSignal;
struct OnPurchaseSkillPointSuccessSignal;
struct OnSwapSkillSignal;

// The skill screen's tabs, in their order.
enum class SkillTabType : int32_t { ActiveSkill = 0, SignatureSkill = 1, PassiveSkill = 2 };

// A skill tab button: its kind and its selected mark.
class SkillManagerTabView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle wg_active;
    dungeon::ControlLinks links;
    SkillTabType type = SkillTabType::ActiveSkill;
    std::function<void(SkillTabType)> OnClick;

    void Selected();
    void UnSelect();
    void HideTab();

protected:
    void Awake() override;
};

// A preset tab (adventure or arena). The first tap on the arena tab opens the
// arena skill guide once; every other tap tells which preset it edits.
class SkillManagerPresetTabView final : public ui::AbsTabView<userdata::Preset> {
public:
    SkillScreenServices services;

    void Select(platform::engine::SceneObject* clicked) override;
    std::string GetTabName(userdata::Preset) override { return {}; }
};

// The preset's points: what is left of the total, and the points by level
// and bought.
class ActiveSkillPointContainer final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_currentPoint, lb_normalPoint, lb_purchasePoint;
    dungeon::ControlLinks links;
    userdata::Preset preset = userdata::Preset::PVE;

    void Show(userdata::MainCharacterData& hero, userdata::Preset preset);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// Where the hero's skill points are spent on one preset: a tab per skill
// kind, a tab per preset, the points, and the swap, reset and purchase
// buttons. It edits a working copy of the hero and saves every change at
// once; the resource bar's back saves and closes, the back key only closes.
// Opened for another player's hero it only shows.
class SkillManagerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Skill/SkillManagerPopup";
    static constexpr float kSwapLockSeconds = 0.2f;
    // While the skill-learning tutorial runs, the buttons take no touch
    // for this long after each opening.
    static constexpr float kTutorialUnlockSeconds = 1.0f;

    std::vector<platform::engine::ObjectHandle> TabViews, PresetTabViews;
    platform::engine::ObjectHandle activeSkillContainer, signatureSkillContainer, passiveSkillContainer,
        activeSkillPointContainer, btn_swapSkill, btn_reset,
        btn_purchase, btn_testSkill, resourcesContainer;
    dungeon::ControlLinks links;
    userdata::MainCharacterData* targetMainCharacterData = nullptr;
    std::unique_ptr<userdata::MainCharacterData> cloneMainCharacterData;
    bool allowEdit = true;
    SkillTabType curTab = SkillTabType::ActiveSkill;
    userdata::Preset preset = userdata::Preset::PVE;
    float timeEnable = 0.0f;
    // Seconds until the buttons take touches again; 0 when they do.
    float buttonUnlock = 0.0f;

    SkillManagerPopup();
    ~SkillManagerPopup() override;

    std::string_view TypeName() const override { return "SkillManagerPopup"; }
    bool EnableBack() const override { return true; }

    void SetAtlases(const platform::ui::AtlasLibrary* atlases) { services.atlases = atlases; }
    void Show(userdata::MainCharacterData* target, bool allowEdit, userdata::Preset preset);
    void ClickTab(userdata::Preset preset);
    void ClickTab(SkillTabType tabType);
    void RefeshData();
    void SwapSkill();
    void ForceEnableSwap() { timeEnable = 0.0f; }
    void ResetSkill();
    void PurchaseSkill();
    // A skill trial of the current hero on the shown preset.
    void TestSkill();
    void SaveSkill();
    // The resource bar's back: saves first when editing.
    void BackFromBar();
    userdata::MainCharacterData* GetCurrentCharacterData() const { return cloneMainCharacterData.get(); }

    // The mediator's handlers.
    void OnPurchaseSkilPointSuccess(int32_t points);
    void OnAddCharacterSkillPointSuccess(int32_t points);
    void InvestSkillPointToActiveSkill(int32_t skillId, config::loadout::RuneType rune, int32_t points,
                                       userdata::Preset preset);
    void DivestSkillPointFromActiveSkill(int32_t skillId, config::loadout::RuneType rune, userdata::Preset preset);
    void InvestSkillPointToSignatureSkill(int32_t skillId, int32_t points, userdata::Preset preset);
    void DivestSkillPointFromSignatureSkill(int32_t skillId, userdata::Preset preset);
    void InvestSkillPointToPassiveSkill(int32_t skillId, int32_t points, userdata::Preset preset);
    void DivestSkillPointFromPassiveSkill(int32_t skillId, userdata::Preset preset);
    void OnSwapSkill();

    ActiveSkillContainer* Active() const;
    AbsSkillContainer* Signature() const;
    AbsSkillContainer* Passive() const;

private:
    ui::UserResourcesView* ResourceBar() const;
    void OnPopupAwake() override;
    void OnPopupEnable() override;
    void OnPopupDisable() override { curTab = SkillTabType::ActiveSkill; }
    void Update(float deltaTime) override;
    // The points asked for, cut to what the preset has left.
    int32_t Affordable(int32_t points, userdata::Preset preset);
    userdata::SkillEquippedData* Loadout(userdata::Preset preset);
    void AfterChange();
    void SetButtonsTouchable(bool touchable);

    SkillScreenServices services;
};

class SkillManagerPopupMediator final : public platform::inject::Mediator<SkillManagerPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnPurchaseSkillPointSuccessSignal> onPurchase;
    std::shared_ptr<InvestSkillPointToRuneOfActiveSkillSignal> investRune;
    std::shared_ptr<DivestSkillPointFromRuneOfActiveSkillSigSnal> divestRune;
    std::shared_ptr<InvestSkillPointToSignatureSkillSignal> investSignature;
    std::shared_ptr<DivestSkillPointFromSignatureSkillSignal> divestSignature;
    std::shared_ptr<InvestSkillPointToPassiveSkillSignal> investPassive;
    std::shared_ptr<DivestSkillPointFromPassiveSkillSignal> divestPassive;
    std::shared_ptr<OnAddCharacterSkillPointSuccessSignal> onAddPoints;
    std::shared_ptr<OnSwapSkillSignal> onSwap;
    std::vector<std::function<void()>> removals;
};

// Opens the skill screen for a hero, editable or not, on a preset.
class ShowSkillManagerPopupCmd final
    : public ui::ShellShowPopupCmd<userdata::MainCharacterData*, bool, userdata::Preset> {
public:
    explicit ShowSkillManagerPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return SkillManagerPopup::kTemplatePath; }
    void Execute(userdata::MainCharacterData* hero, bool allowEdit, userdata::Preset preset) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The skill entries of the hub, the maps and the battle results: the current
// hero's adventure skills, editable.
class ShowSkillTreePopupCmd final : public platform::inject::Command<> {
public:
    explicit ShowSkillTreePopupCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterSkillScreenComponents(platform::engine::ComponentRegistry& registry,
                                   const platform::ui::AtlasLibrary* atlases);

}  // namespace features
