/*
 * Shows the companion found for a raid room and turns the player's choice into signals. The
 * popup's Show either starts a solo entry, in single mode, or opens with the loading effect, which
 * stays until OnLoadedData hands a hero to the preview. The preview fills its texts, model, slots
 * and skills from a hero it holds itself. The start and search buttons later read the room kept by
 * the last Show. Links are set up by the registration at the end and resolved when each view
 * awakes, before anything is shown.
 */
#include "features/raidboss/ui/RaidFindPartyPopup.h"

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/OtherHeroPreview.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"
#include "ui/models/LoadModelLogic.h"
#include "ui/models/ModelReview.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// Takes both pointers by value, so the coroutine owns what it needs and touches nothing of the
// popup when it resumes. A null signal makes it end without entering.
core::Routine EnterAloneAtEndOfFrame(std::shared_ptr<CheckEnterRaidOfflineSignal> enter,
                                     std::shared_ptr<const config::RaidBossConfig::Room> room) {
    co_await core::WaitEndOfFrame{};
    if (enter) enter->Dispatch(room);
}

}  // namespace

// ---- the companion's preview ----

std::vector<RaidPreviewCompanionView::ShownSkill> RaidPreviewCompanionView::SkillList(userdata::MainCharacterData& hero,
                                                                                      const config::HeroConfig& heroes) {
    std::vector<ShownSkill> shown;
    // Compares row pointers, so a skill equipped twice, or both equipped and available, is listed
    // once. As the equipped ones go in first, such a skill keeps its true flag.
    const auto listed = [&](const config::CharacterActiveSkillStat* row) {
        return std::any_of(shown.begin(), shown.end(), [row](const ShownSkill& skill) { return skill.first == row; });
    };
    // An equipped id without a row for this hero's group and sub id is passed over.
    for (const int32_t skillId : config::SkillDataUtils::GetListActiveSkillEquipped(hero, userdata::Preset::PVE, heroes))
        if (const auto* row = heroes.GetCharacterActiveSkillStat(hero.groupId, hero.subId, skillId); row != nullptr && !listed(row))
            shown.emplace_back(row, true);
    for (const auto* row : config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(hero.groupId, hero.subId, kSkillLevel, heroes))
        if (!listed(row)) shown.emplace_back(row, false);
    return shown;
}

// Without a binder no slot views are made; Show then fills the texts only and stops before the
// model, slots and skills.
void RaidPreviewCompanionView::OnViewAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    if (binder == nullptr) return;
    slotViews = other_hero::MakeSlots(*binder, slot, nullptr);
    petSlotView = other_hero::MakePetSlot(*binder, petSlot, false);
}

void RaidPreviewCompanionView::Show(const userdata::MainCharacterData& characterData) {
    Owner().SetActive(true);
    // From here on the held hero is read, not the caller's. It stays with the view after this
    // call, is shared with the model load, and is not const, as SkillList requires.
    mainCharacterData = other_hero::ShownCopy(characterData);
    userdata::MainCharacterData& hero = *mainCharacterData;
    const auto progress = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
    const std::string lv = av::LocalizationText::LV() + ".";
    parts::SetText(lbTextLv, lv);
    // Without the progress service the level recorded in the hero itself is shown.
    parts::SetText(lbLevel, lv + std::to_string(progress ? progress->Level(hero) : hero.level));
    parts::SetText(lbName, hero.GetDisplayName());
    parts::SetText(lbPower, helpers::Utils::NumberQuantityFormat(hero.power));
    if (binder == nullptr) return;

    // A second Show without a disable in between still has the earlier model under the root, so
    // that one goes before the new load starts, along with its handle.
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
    model = {};
    modelLogic = std::make_shared<ui::DefaultLoadModelLogic>(modelRoot);
    // The callback places the model once it is there: centred on the root in x and y, its own
    // depth kept, and its rotation reset. It writes to this view, so the view must still exist
    // when it runs.
    other_hero::LoadModel(*binder, mainCharacterData, modelLogic, Owner().GetTransform().LocalEulerAngles(),
                            [this](platform::engine::SceneObject& placed) {
                                model = placed.Handle();
                                platform::engine::Transform& transform = placed.GetTransform();
                                transform.SetLocalPosition({0.0f, 0.0f, transform.LocalPosition().z});
                                transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
                            });
    other_hero::FillSlots(*binder, hero, slotViews, {});
    other_hero::FillPetSlot(petSlotView, hero);
    ShowSkills();
}

void RaidPreviewCompanionView::ShowSkills() {
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    // Without the hero configuration or a held hero the list is empty, and the loop below hides
    // every skill view.
    const std::vector<ShownSkill> skills = heroes && mainCharacterData ? SkillList(*mainCharacterData, *heroes) : std::vector<ShownSkill>{};
    for (std::size_t i = 0; i < SkillViews.size(); ++i) {
        // The number of views caps what is seen: with 4 views and 6 skills the last 2 are dropped,
        // and with 3 skills the fourth view is hidden. Equipped skills lead the list, so they are
        // the last to be cut.
        const bool shown = i < skills.size();
        parts::SetShown(SkillViews[i], shown);
        if (!shown) continue;
        if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(SkillViews[i])) {
            dungeon::GetActiveSkillIcon(*skills[i].first, *icon, atlases);
            // Grey marks a skill the companion could have but has not equipped.
            icon->grey = !skills[i].second;
        }
    }
}

// Lets go of the load logic and clears the model, both of which the next Show makes anew. The slot
// views and the held hero stay.
void RaidPreviewCompanionView::OnDisable() {
    modelLogic.reset();
    model = {};
    if (platform::engine::SceneObject* root = modelRoot.Get()) ui::Utils::ClearModel(*root);
}

// ---- the popup ----

template <class Signal, class... Args>
void RaidFindPartyPopup::Dispatch(Args&&... args) const {
    // A missing binder or an unregistered signal makes the dispatch a no-op, so the buttons need
    // no checks of their own.
    if (binder == nullptr) return;
    if (const auto signal = binder->TryGet<Signal>()) signal->Dispatch(std::forward<Args>(args)...);
}

void RaidFindPartyPopup::OnPopupAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    // The effect is made once under the loadingFx holder; afterwards Show and OnLoadedData only
    // switch the holder on and off.
    if (platform::engine::SceneObject* holder = loadingFx.Get(); holder != nullptr && binder != nullptr)
        if (platform::engine::SceneObject* loading = ui::InstantiateUIFx(*binder, kLoadingFxIndex, *holder, 3, true))
            ui::KeepWithHolder(*loading);
    parts::OnClick(btnClose, [this] { Hide(); });
    parts::OnClick(btnStart, [this] { StartWithCompanion(); });
    parts::OnClick(btnRefind, [this] { FindAgain(); });
    parts::SetText(lbTitle, av::LocalizationText::GetString("RAID_FIND_PARTY_TITLE", true));
}

void RaidFindPartyPopup::Show(const ShowRaidFindPartyPopupParameter& shown) {
    // Kept beyond this call, because StartWithCompanion and FindAgain read the room and the mode
    // from it when their buttons are pressed.
    parameter = shown;
    if (parameter.isSingleMode) {
        // Made for this show, the popup stays shut.
        Owner().SetActive(false);
        // Started on the shared coroutiner, as the popup itself is off by now. The room is copied,
        // so a later Show that replaces the parameter does not change which room is entered.
        core::KRELCoroutiner::StartCoroutine(
            EnterAloneAtEndOfFrame(binder ? binder->TryGet<CheckEnterRaidOfflineSignal>() : nullptr,
                                   std::make_shared<const config::RaidBossConfig::Room>(parameter.Room)),
            true);
        return;
    }
    Owner().SetActive(true);
    parts::SetShown(loadingFx, true);
    auto* preview = parts::ComponentOf<RaidPreviewCompanionView>(previewCompanionView);
    // Hides the companion of an earlier show, which would otherwise stand beside the loading
    // effect until the new hero arrives.
    if (preview != nullptr) preview->Hide();
    // With the hero already in the parameter, loading ends within this same call; otherwise the
    // effect stays until OnLoadedData is called.
    if (parameter.MainCharacterData) OnLoadedData(*parameter.MainCharacterData);
}

void RaidFindPartyPopup::OnLoadedData(const userdata::MainCharacterData& characterData) {
    parts::SetShown(loadingFx, false);
    if (auto* preview = parts::ComponentOf<RaidPreviewCompanionView>(previewCompanionView)) preview->Show(characterData);
}

void RaidFindPartyPopup::StartWithCompanion() {
    Dispatch<CheckEnterRaidOnlineSignal>(std::make_shared<const config::RaidBossConfig::Room>(parameter.Room));
}

void RaidFindPartyPopup::FindAgain() {
    // Hidden before the dispatch: if a listener shows this popup again during it, hiding
    // afterwards would close the new show.
    Hide();
    Dispatch<FindRaidPartySignal>(FindPartyParameter(parameter.Room, parameter.isSingleMode));
}

void RegisterRaidFindPartyComponents(platform::engine::ComponentRegistry& registry, const platform::ui::AtlasLibrary* atlases) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The lambda keeps the bare atlas pointer and gives it to each view it builds, so the library
    // must outlive the registry's use and those views.
    registry.Register("RaidPreviewCompanionView", [atlases](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<RaidPreviewCompanionView>();
        v.atlases = atlases;
        dungeon::LinkAll(v.links, f,
                         {{"lbTextLv", &v.lbTextLv}, {"lbLevel", &v.lbLevel}, {"lbName", &v.lbName}, {"lbPower", &v.lbPower},
                          {"modelRoot", &v.modelRoot}, {"petSlot", &v.petSlot}});
        dungeon::LinkList(v.links, f, "slot", v.slot);
        dungeon::LinkList(v.links, f, "SkillViews", v.SkillViews);
    });
    registry.Register("RaidFindPartyPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RaidFindPartyPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"loadingFx", &popup.loadingFx}, {"previewCompanionView", &popup.previewCompanionView},
                          {"lbTitle", &popup.lbTitle}, {"btnClose", &popup.btnClose}, {"btnStart", &popup.btnStart},
                          {"btnRefind", &popup.btnRefind}});
    });
}

}  // namespace features
