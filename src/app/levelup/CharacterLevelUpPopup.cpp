/*
 * Brings a pending level-up from the notice queue to the screen. The notify reads the shared
 * level-up cache to tell whether one is pending and asks for the popup by signal; the command
 * builds a summary from the current hero and the cached levels and hands it to the popup. The
 * popup fills its widgets, plays its opening, and continues the queue when it is closed.
 */
#include "app/levelup/CharacterLevelUpPopup.h"

#include <utility>

#include "app/currency/CurrentAccount.h"
#include "app/levelup/CharacterLevelUpCacheData.h"
#include "config/check/ScreenTemplateCheck.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/enums/EquipmentEnums.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/notices/StandInNoticePopup.h"
#include "ui/rewards/CharacterLevelUpRewardView.h"

namespace app {

namespace {

using platform::ui::parts::SetShown;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::WidgetOf;

void SetAlpha(const platform::engine::ObjectHandle& part, float alpha) {
    if (platform::ui::Widget* widget = WidgetOf(part)) widget->alpha = alpha;
}

// Null past the end of the list, so a template that links fewer labels than there are stats shows
// those it has. The pointer is into the list and holds only while the list is unchanged.
const platform::engine::ObjectHandle* At(const std::vector<platform::engine::ObjectHandle>& parts, std::size_t i) {
    return i < parts.size() ? &parts[i] : nullptr;
}

void SetTextAt(const std::vector<platform::engine::ObjectHandle>& parts, std::size_t i, const std::string& text) {
    if (const auto* part = At(parts, i)) SetText(*part, text);
}

// The second string is the component name registered at the end of this file, so a rename has to
// change both.
constexpr config::ScreenTemplate kLevelUpTemplates[] = {
    {CharacterLevelUPopup::kTemplatePath, "CharacterLevelUPopup"},
};

constexpr const char* kLevelUpTexts[] = {"LEVEL_UP", "TOUCH_TO_CONTINUE", "SKILL_CATEGORY_ACTIVE",
                                         "SKILL_CATEGORY_SIGNATURE", "SKILL_CATEGORY_PASSIVE"};

}  // namespace

void CharacterLevelUPopup::OnPopupAwake() {
    // Has to come first: the lookups below go through the handles that the links fill.
    links.Resolve(Owner());
    // Added here and not in Show, where each showing would add one more callback to the same
    // tween.
    if (auto* tween = platform::ui::parts::ComponentOf<platform::tween::TweenScale>(tweenScale))
        tween->AddOnFinished([this] { tweenFinished = true; });
    // The reward row is laid out once per showing.
    if (auto* table = platform::ui::parts::ComponentOf<platform::ui::Table>(tbl_rewards)) table->SetEnabled(false);
    platform::ui::parts::OnClick(btn_fullScreen, [this] { Click(); });
}

void CharacterLevelUPopup::Show(const CharacterLevelUpSummary& summary, ui::ShowPopupNotifyParameter shown) {
    // Transparent before it is activated, until Fill has replaced the values of an earlier
    // showing.
    SetAlpha(wg_root, 0.0f);
    Owner().SetActive(true);
    parameter = std::move(shown);
    Fill(summary);
    // Still true from an earlier showing, the flag would let a tap close the popup during its
    // opening.
    tweenFinished = false;
    auto* tween = platform::ui::parts::ComponentOf<platform::tween::TweenScale>(tweenScale);
    // With no tween nothing would ever set the flag and Click could not close the popup, so it
    // counts as opened at once.
    if (tween == nullptr) {
        tweenFinished = true;
        return;
    }
    tween->ResetToBeginning();
    tween->PlayForward();
}

void CharacterLevelUPopup::Fill(const CharacterLevelUpSummary& summary) {
    SetText(lb_level, std::to_string(summary.levelAfter));
    // These arrays and the three label lists share one order, so an index means the same stat in
    // all of them: 1 is defence throughout.
    const config::StatType stats[] = {config::StatType::BONUS_ATK, config::StatType::BONUS_DEF,
                                      config::StatType::BONUS_HP};
    const int64_t before[] = {summary.before.attack, summary.before.defence, summary.before.hp};
    const int64_t after[] = {summary.after.attack, summary.after.defence, summary.after.hp};
    for (std::size_t i = 0; i < 3; ++i) {
        SetTextAt(lb_statTitles, i, features::Utils::GetStatTypeLocalize(stats[i]));
        SetTextAt(lb_statBefore, i, std::to_string(before[i]));
        SetTextAt(lb_statAfter, i, std::to_string(after[i]));
    }
    // Cells without a reward are hidden, as they may still show one from an earlier level-up. With
    // four cells and two rewards, cells 0 and 1 show and 2 and 3 hide; rewards past the last cell
    // are not displayed.
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        auto* cell = platform::ui::parts::ComponentOf<ui::CharacterLevelUpRewardView>(rewardCells[i]);
        if (cell == nullptr) continue;
        if (i < summary.rewards.size()) {
            cell->Show(summary.rewards[i]);
        } else {
            cell->Hide();
        }
    }
    // An earlier opening may have left another scale, so the row is laid out at full size. Show
    // then rewinds the tween to its start; without a tween this scale stays.
    if (auto* object = tweenScale.Get()) object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    platform::ui::parts::Relayout(tbl_rewards);
    SetAlpha(wg_root, 1.0f);
}

void CharacterLevelUPopup::Click() {
    // The active check keeps a tap on a popup that is already inactive from continuing the queue a
    // second time.
    if (!tweenFinished || !Owner().ActiveSelf()) return;
    // Hidden before the callback, which may go straight on to another notice.
    Hide();
    parameter.onContinueQueue();
}

void CharacterLevelNotify::Process(std::function<void()> onContinue, std::function<void()> onBreak) {
    // onContinue is passed twice, in the parameter and as the last argument, so it is copied;
    // onBreak is used once and can be moved.
    ui::OpenNoticePopup<features::ShowCharacterLevelUpPopupSignal>(
        sources.signals, ui::ShowPopupNotifyParameter(onContinue, std::move(onBreak)), onContinue);
}

// The scene name plays no part here, and a missing cache counts as nothing pending.
bool CharacterLevelNotify::IsNotify(const std::string&) {
    const auto levelUps = core::Service::Get<CharacterLevelUpCacheData>();
    return levelUps != nullptr && levelUps->IsLevelUp();
}

void CharacterLevelNotify::OnShow() {
    // Only the pending flag is dropped; the stored levels stay readable. Until then further gains
    // merge, so 3 to 4 followed by 4 to 6 shows as 3 to 6, while a gain after this starts a range
    // of its own.
    if (const auto levelUps = core::Service::Get<CharacterLevelUpCacheData>()) levelUps->Clear();
}

ShowCharacterLevelUpPopupCmd::ShowCharacterLevelUpPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder),
      progress(binder.TryGet<dungeon::HeroProgress>()),
      configs(binder.TryGet<config::ConfigManager>()) {}

void ShowCharacterLevelUpPopupCmd::Execute(ui::ShowPopupNotifyParameter parameter) {
    const auto levelUps = core::Service::Get<CharacterLevelUpCacheData>();
    userdata::MainCharacterData* hero = CurrentHero();
    if (levelUps == nullptr || hero == nullptr) {
        // The queue waits for this callback, so it has to be called even when there is no popup to
        // close.
        parameter.onContinueQueue();
        return;
    }
    // Held in a local so that the table outlives the raw pointer given to the summary; without
    // configs that pointer is null.
    const auto rewards = configs ? configs->GetConfig<config::LevelUpRewardConfig>() : nullptr;
    GetInstance<CharacterLevelUPopup>().Show(
        CharacterLevelUpSummary::Of(*hero, levelUps->LevelBefore(), levelUps->LevelAfter(), progress.get(),
                                    rewards.get()),
        std::move(parameter));
}

void AddLevelUpContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("level-up popup", dataFolder, kLevelUpTemplates, kLevelUpTexts));
}

// Each factory adds its component and ties the template's field names to the component's handles
// through its links. The names in quotes have to match the templates exactly, including the
// unusual spelling of the popup's.
void RegisterLevelUpComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CharacterLevelUPopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<CharacterLevelUPopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"lb_level", &p.lb_level}, {"tbl_rewards", &p.tbl_rewards}, {"tweenScale", &p.tweenScale},
                          {"btn_fullScreen", &p.btn_fullScreen}, {"wg_root", &p.wg_root}});
        dungeon::LinkList(p.links, fields, "lb_statTitles", p.lb_statTitles);
        dungeon::LinkList(p.links, fields, "lb_statBefore", p.lb_statBefore);
        dungeon::LinkList(p.links, fields, "lb_statAfter", p.lb_statAfter);
        dungeon::LinkList(p.links, fields, "rewardCells", p.rewardCells);
    });
    registry.Register("CharacterLevelUpRewardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<ui::CharacterLevelUpRewardView>();
        dungeon::LinkAll(v.links, fields, {{"sp_icon", &v.sp_icon}, {"lb_quantity", &v.lb_quantity}});
    });
}

}  // namespace app
