/*
 * Fills the soul-link screen from the account and the soul-link table. The popup makes its cards
 * once, when it awakes, and each later Show refills those same cards: an owned hero gets the
 * active half of its card, a missing one the locked half. A card first records its hero's power in
 * the soul-link data manager and then asks SoulLinkUtils for the bonus and the next milestone,
 * which read that record, so this order matters. The unlock button hands the card's hero to the
 * manager before it opens the hero selection. The registration at the end connects the prefab
 * fields with the handles used here.
 */
#include "features/companions/soullink/SoulLinkPopup.h"

#include <fmt/format.h>

#include <string>

#include "config/economy/collection/SoulLinkConfig.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/GameSoulLink.h"
#include "features/companions/soullink/SoulLinkUtils.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/UserDataUtils.h"
#include "features/heroroster/CharacterSelectionEntry.h"
#include "features/heroroster/HeroAvatar.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::CharacterSelectionUtils;

namespace {

// Joins the prefix and the group number as they are, so the prefix must bring its own underscore:
// "SOUL_LINK_DESC_" with 3 gives "SOUL_LINK_DESC_3".
std::string GroupKey(const char* prefix, int32_t characterId) { return prefix + std::to_string(characterId); }

}  // namespace

// The links are resolved before the click handler is attached, since the handler needs the object
// behind btnUnlock. The handler captures this, so it must not run after the card is gone.
void SoulLinkCharacterView::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btnUnlock, [this] { Unlock(); });
}

// Draws whichever hero characterCode names, so Show and Lock set that field first; before either
// has run it is still the default Daz.
void SoulLinkCharacterView::ShowAvatar() { ShowHeroAvatar(sp_avatar, characterCode, kAvatarHeight); }

// Switches the card to its active half and fills it. The avatar needs no table, so it is drawn
// before the sources are checked.
void SoulLinkCharacterView::Show(userdata::MainCharacterData& hero, GameSoulLink& soulLinks) {
    parts::SetShown(objActive, true);
    parts::SetShown(objDeactive, false);
    characterCode = CharacterSelectionUtils::GetCharacterCode(hero.groupId);
    ShowAvatar();
    const GameSoulLink::Sources sources = soulLinks.Current();
    // Without the soul-link sources the card falls back to the plain name and the default text,
    // and empties the two milestone labels so that nothing from an earlier showing stays in them.
    if (!sources) {
        parts::SetText(lb_Name, hero.GetDisplayName());
        parts::SetText(lb_Desc, av::LocalizationText::GetString(GroupKey("SOUL_LINK_DESC_DEFAULT_", hero.groupId), true));
        parts::SetText(lb_NextLv, "");
        parts::SetText(lb_progress, "");
        return;
    }
    const config::SoulLinkConfig& table = *sources.table;
    // Must come before the bonus and next-milestone lookups below: both take the group's power
    // from the manager, so they would otherwise answer for the power recorded earlier, or for
    // none.
    SoulLinkUtils::UpdateCharacterStatus(hero, table, *sources.manager, *sources.progress);
    // Taken from the hero and not read back from the manager, because nothing is recorded while
    // the feature is off, and the name and progress labels still need the current power.
    const int32_t power = app::UserDataUtils::GetCharacterTotalPower(hero, *sources.progress);
    parts::SetText(lb_Name, dungeon::FormatLocalized("SOUL_LINK_CHARACTER_NAME_FORMAT", hero.GetDisplayName(),
                                                     sources.progress->Level(hero), helpers::Utils::NumberQuantityFormat(power)));
    // Null when the table gives this group no bonus; the card then shows the default description
    // and has no next milestone.
    const config::SoulLinkConfig::BonusInfo* entry = table.FindBonusInfo(hero.groupId);
    parts::SetText(lb_Desc, entry ? dungeon::FormatLocalized(GroupKey("SOUL_LINK_DESC_", hero.groupId),
                                                             SoulLinkUtils::GetBonusInPercentage(
                                                                 entry->BonusType(), table, *sources.manager))
                                  : av::LocalizationText::GetString(GroupKey("SOUL_LINK_DESC_DEFAULT_", hero.groupId), true));
    // Looked up by the power itself and without regard to the feature switch, unlike the next
    // milestone. An empty milestone stands for none reached, so its bonus and threshold can be
    // used below without a check.
    const SoulLinkUtils::Milestone reached = SoulLinkUtils::GetMilestone(table, hero.groupId, power);
    const SoulLinkUtils::Milestone* next =
        entry ? SoulLinkUtils::GetNextMilestone(entry->BonusType(), table, *sources.manager) : nullptr;
    // Shows the gain over the present bonus, not the next bonus as a whole. With 0.05 reached and
    // 0.08 next, the label gets 3 and the next milestone's power threshold.
    parts::SetText(lb_NextLv, next ? dungeon::FormatLocalized("SOUL_LINK_NEXT_BONUS",
                                                              SoulLinkUtils::ToPercentage(next->bonus - reached.bonus),
                                                              helpers::Utils::NumberQuantityFormat(next->powerThreshold))
                                   : std::string());
    // With no next milestone the last reached threshold becomes the target, so a hero at 2500
    // power past a final threshold of 2000 reads as 2500 out of 2000.
    const int32_t target = next ? next->powerThreshold : reached.powerThreshold;
    parts::SetText(lb_progress, fmt::format("{0}/{1}", helpers::Utils::NumberQuantityFormat(power),
                                            helpers::Utils::NumberQuantityFormat(target)));
    // The target is 0 when there is neither a next nor a reached milestone; the bar is then set
    // full, which also avoids dividing by zero. Otherwise 1500 power towards 2000 gives 0.75.
    if (auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(progressBar))
        bar->SetValue(target == 0 ? 1.0f : static_cast<float>(power) / static_cast<float>(target));
}

// Switches the card to its locked half. There is no hero record here, so the name and avatar come
// from the group's character code alone. That code is also what the unlock button later passes on.
void SoulLinkCharacterView::Lock(int32_t characterId, GameSoulLink& soulLinks) {
    parts::SetShown(objActive, false);
    parts::SetShown(objDeactive, true);
    characterCode = CharacterSelectionUtils::GetCharacterCode(characterId);
    ShowAvatar();
    parts::SetText(lb_NameDeactive, CharacterSelectionUtils::GetCharacterFullName(characterCode));
    parts::SetText(lb_DescDeactive,
                   av::LocalizationText::GetString(GroupKey("SOUL_LINK_DESC_DEFAULT_", characterId), true));
    const GameSoulLink::Sources sources = soulLinks.Current();
    // Null without the sources or when the group has no milestone; the unlock text is then left
    // empty. A lowest bonus of 0.05 is shown as 5.
    const SoulLinkUtils::Milestone* lowest = sources ? sources.table->GetLowestMilestone(characterId) : nullptr;
    parts::SetText(lb_NextLvDeactive, lowest ? dungeon::FormatLocalized("SOUL_LINK_UNLOCK_DESC_DEFAULT",
                                                                        SoulLinkUtils::ToPercentage(lowest->bonus))
                                             : std::string());
}

void SoulLinkCharacterView::Unlock() {
    // The choice is stored before the selection popup is asked for, so that it is already in place
    // when the popup opens. Without a manager the popup is still requested, only with no hero
    // remembered.
    if (const auto manager = core::Service::Get<SoulLinkDataManager>()) manager->SetCurrentCharacter(characterCode);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // Held in a local so that the port stays alive during the call below, which gets a plain
    // pointer; that pointer is null when there is no binder or no such port.
    const auto unlocks = binder ? binder->TryGet<ui::FeatureUnlocksPort>() : nullptr;
    CheckAndShowCharacterSelectionPopup(binder, unlocks.get());
}

// Makes one empty card for each entry of the table's character order; the texts come later, from
// Show. Without the constants row or the container no card is made, and Show then has nothing to
// fill.
void SoulLinkPopup::OnPopupAwake() {
    links.Resolve(Owner());
    parts::OnClick(btnClose, [this] { Hide(); });
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto soulLinks = binder ? binder->TryGet<GameSoulLink>() : nullptr;
    const GameSoulLink::Sources sources = soulLinks ? soulLinks->Current() : GameSoulLink::Sources{};
    platform::engine::SceneObject* parent = container.Get();
    const auto* constants = sources.table ? sources.table->constants.Find("0") : nullptr;
    if (constants == nullptr || parent == nullptr) return;
    for (std::size_t i = 0; i < constants->characterOrder.size(); ++i) {
        platform::engine::SceneObject* card = MakeTemplateUnder(binder, SoulLinkCharacterView::kTemplatePath, *parent);
        auto* view = card ? card->GetComponent<SoulLinkCharacterView>() : nullptr;
        // A card that cannot be made is left out, so characterViews can be shorter than the order.
        // Show pairs cards and groups by their place in that vector, not by the number in the
        // card's name.
        if (view == nullptr) continue;
        // Each card answers to a path of its own.
        card->SetName(kCardName + std::to_string(i));
        characterViews.push_back(view);
    }
    // Runs once after the loop, when the container has all its cards.
    parts::Relayout(container);
}

// Activates the popup first, so it becomes visible even when the account or the soul links are
// missing; in that case the cards keep what they had.
void SoulLinkPopup::Show() {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto soulLinks = binder ? binder->TryGet<GameSoulLink>() : nullptr;
    const auto account = core::Service::Get<userdata::UserData>();
    if (!soulLinks || !account) return;
    // The current hero's status is refreshed before any card is filled, because the cards read the
    // recorded statuses. An account without a current hero skips this step.
    if (userdata::MainCharacterData* current = account->GetCurrentCharacterData())
        soulLinks->UpdateSoulLinkStatus(*current);
    const GameSoulLink::Sources sources = soulLinks->Current();
    const auto* constants = sources.table ? sources.table->constants.Find("0") : nullptr;
    if (constants == nullptr) return;
    const std::vector<int32_t>& order = constants->characterOrder;
    // Both limits are needed: the cards were counted when the popup awoke, while the order is read
    // anew here, and either can be the shorter one.
    for (std::size_t i = 0; i < characterViews.size() && i < order.size(); ++i) {
        if (userdata::MainCharacterData* hero =
                account->FindCharacterWithGroupId(order[i], CharacterSelectionUtils::kRosterSubId))
            characterViews[i]->Show(*hero, *soulLinks);
        else
            characterViews[i]->Lock(order[i], *soulLinks);
    }
}

// Registers a factory for each of the two component names. Each factory adds the component and
// pairs field names with its handles; the names are plain strings, so the compiler does not notice
// when one no longer matches its prefab field.
void RegisterSoulLinkComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("SoulLinkPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<SoulLinkPopup>();
        dungeon::LinkAll(popup.links, f, {{"btnClose", &popup.btnClose}, {"container", &popup.container}});
    });
    registry.Register("SoulLinkCharacterView", [](SceneObject& o, const ComponentFields& f) {
        auto& card = o.AddComponent<SoulLinkCharacterView>();
        dungeon::LinkAll(card.links, f,
                         {{"sp_avatar", &card.sp_avatar},
                          {"lb_Name", &card.lb_Name},
                          {"lb_Desc", &card.lb_Desc},
                          {"lb_NextLv", &card.lb_NextLv},
                          {"lb_progress", &card.lb_progress},
                          {"progressBar", &card.progressBar},
                          {"objActive", &card.objActive},
                          {"lb_NameDeactive", &card.lb_NameDeactive},
                          {"lb_DescDeactive", &card.lb_DescDeactive},
                          {"lb_NextLvDeactive", &card.lb_NextLvDeactive},
                          {"btnUnlock", &card.btnUnlock},
                          {"objDeactive", &card.objDeactive}});
    });
}

}  // namespace features
