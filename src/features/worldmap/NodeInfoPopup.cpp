/*
 * Fills the popup shown before a node is entered and passes its buttons on as signals. On waking,
 * the views resolve their links and wire their clicks, and the two containers also build their
 * cells; Show then only refills what exists. A click on a boost cell travels through the cell's
 * callback to NodeBoostItemContainer, which dispatches a signal and redraws from the switches in
 * the play state. The mediator at the end repeats that redraw after a purchase.
 */
#include "features/worldmap/NodeInfoPopup.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/constants/GameConfig.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/EquipmentGeneratorPort.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "dungeon/ui/win/DungeonRewardView.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "dungeon/ui/win/RewardCell.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapSignals.h"
#include "features/worldmap/WorldMapUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetSprite;
using platform::ui::parts::SetText;
using platform::ui::parts::SetShown;
using platform::ui::parts::WidgetOf;

// A ticket's share as a whole percentage, truncated toward zero.
int32_t PercentOf(double value) { return static_cast<int32_t>(value * 100.0); }

}  // namespace

void NodeRewardContainer::OnViewAwake() {
    links.Resolve(Owner());
    Init();
}

// A failure partway is logged and keeps the cells made so far. ShowReward walks rewardItemViews
// rather than kCells, so a shorter row still works.
void NodeRewardContainer::Init() {
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* holder = table.Get();
    if (context == nullptr || holder == nullptr) return;
    try {
        for (std::size_t i = 0; i < kCells; ++i) {
            platform::engine::SceneObject& cell = InstantiateUnder(context->Injection(), kCellTemplatePath, *holder);
            rewardItemViews.push_back(&dungeon::InventoryTools::MapClassValue<dungeon::RewardItemView>(cell));
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The node's drop preview lacks its cells: {0}", failure.what()));
    }
    platform::ui::parts::Relayout(table);
}

void NodeRewardContainer::ShowReward(int32_t nodeId) {
    const WorldMapScreenServices services = WorldMapScreenServices::Of(*this);
    const auto configs = services.Configs();
    platform::inject::Context* context = RegisteredContext();
    const auto generator = context ? context->Injection().TryGet<dungeon::EquipmentGenerator>() : nullptr;
    const auto previews = context ? context->Injection().TryGet<WorldMapUtils::RewardPreviews>() : nullptr;
    const auto drops = configs ? configs->GetConfig<config::JsonDungeonDropConfig>() : nullptr;
    // Gives the reference below something to bind to when a source is missing; the list is then
    // empty and every cell gets hidden.
    static const std::vector<userdata::EquipmentConfigId> none;
    const std::vector<userdata::EquipmentConfigId>& list =
        drops && generator && previews ? previews->GetListRewardCanReceive(nodeId, drops, *generator) : none;
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        dungeon::RewardItemView* cell = rewardItemViews[i];
        // With two pieces and six cells, cells 0 and 1 are shown and 2 to 5 hidden. A longer list
        // is cut at the number of cells.
        cell->Owner().SetActive(i < list.size());
        if (i >= list.size()) continue;
        cell->Show(userdata::ItemInfo(list[i]));
        // Set after Show, so that the unknown tier and the slot's generic icon have the last word
        // over what the item itself would display.
        SetText(cell->lb_tier, "?");
        SetSprite(cell->sp_icon, dungeon::reward_cell::EquipmentSlotIcon(static_cast<int32_t>(list[i].EquipmentType)));
    }
    platform::ui::parts::Relayout(table);
}

// The links come first, because the click handlers attach to the handles they resolve.
void BoostItemView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    OnClick(btn_select, [this] { Select(); });
    OnClick(btn_unselect, [this] { UnSelect(); });
    OnClick(wg_lock, [this] { ClickLock(); });
    OnClick(btn_buy, [this] { services.Dispatch<dungeon::ShowShopPopupSignal>(dungeon::ShopTabType::Booster); });
}

// AutoTicket leaves the switch for the last return, which also answers for a value outside the
// enumeration, so a kind added later would get the auto ticket's icon until it has its own case.
userdata::ItemType BoostItemView::IconItemType(userdata::BoostItemType type) {
    switch (type) {
        case userdata::BoostItemType::HpPotion: return userdata::ItemType::CommonHpPotion;
        case userdata::BoostItemType::BonusExpGainTicket: return userdata::ItemType::ExpTicket;
        case userdata::BoostItemType::BonusSoulGainTicket: return userdata::ItemType::SoulTicket;
        case userdata::BoostItemType::AutoTicket: break;
    }
    return userdata::ItemType::AutoTicket;
}

// Uses the same fallback as IconItemType: a kind without a case of its own gets the auto ticket's
// message.
std::string BoostItemView::LackKey(userdata::BoostItemType type) {
    switch (type) {
        case userdata::BoostItemType::HpPotion: return "NOT_ENOUGH_HP_POTION";
        case userdata::BoostItemType::BonusExpGainTicket: return "NOT_ENOUGH_EXP_TICKET";
        case userdata::BoostItemType::BonusSoulGainTicket: return "NOT_ENOUGH_SOUL_TICKET";
        case userdata::BoostItemType::AutoTicket: break;
    }
    return "NOT_ENOUGH_AUTO_TICKET";
}

// Keeps the stack because Select, UnSelect and ClickLock later read the kind from it; before the
// first Show they would act on the default one. A quantity below 1 reads as "0" and shows the
// lock.
void BoostItemView::Show(const userdata::BoostItemCollectData& stack, bool isSelect) {
    boostItemCollectData = stack;
    SetText(lb_quantity, stack.quantity < 1 ? "0" : std::to_string(stack.quantity));
    SetShown(wg_lock, stack.quantity < 1);
    SetShown(wg_select, isSelect);
    SetSprite(sp_icon, dungeon::reward_cell::ItemIconSprite(userdata::ItemInfo(IconItemType(stack.BoostItemType), 0, 1)));
    // The height is set last so that it decides the final size, whatever size the new sprite
    // brought with it.
    if (platform::ui::Widget* icon = WidgetOf(sp_icon)) {
        icon->MakePixelPerfect();
        icon->ResizeToHeight(kIconHeight);
    }
}

void BoostItemView::ClickLock() { services.Tooltip(LackKey(boostItemCollectData.BoostItemType)); }

void NodeBoostItemContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    Init();
}

// Cells are made in the order of boostItemTypes, and UpdateData pairs the two by index, so this
// order must not change on one side only. The callbacks capture this container, which therefore
// has to outlive any click on its cells.
void NodeBoostItemContainer::Init() {
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* holder = table.Get();
    if (context == nullptr || holder == nullptr) return;
    try {
        for (std::size_t i = 0; i < boostItemTypes.size(); ++i) {
            auto& cell = InstantiateViewUnder<BoostItemView>(context->Injection(), BoostItemView::kTemplatePath, *holder);
            cell.OnSelect = [this](userdata::BoostItemType type) { OnSelectItem(type); };
            cell.OnUnSelect = [this](userdata::BoostItemType type) { OnUnSelectItem(type); };
            boostItemViews.push_back(&cell);
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The node's boost items lack their cells: {0}", failure.what()));
    }
    platform::ui::parts::Relayout(table);
}

// The node makes no difference here: the stock belongs to the hero and the switches are read for
// adventure mode as a whole.
void NodeBoostItemContainer::Show(int32_t) { UpdateData(); }

// Bounded by both lists, since Init may have made fewer cells than there are kinds. Having no hero
// or no inventory counts as a stock of 0.
void NodeBoostItemContainer::UpdateData() {
    userdata::MainCharacterData* hero = services.Hero();
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    for (std::size_t i = 0; i < boostItemTypes.size() && i < boostItemViews.size(); ++i) {
        const userdata::BoostItemType type = boostItemTypes[i];
        userdata::BoostItemCollectData stack;
        stack.BoostItemType = type;
        stack.quantity = inventory ? inventory->GetQuantityOfBoostItem(type) : 0;
        // This writes the switch, so merely showing the popup can turn a kind off. It precedes the
        // read below, so a kind that has just run out is drawn as not selected.
        if (stack.quantity == 0) app::GameStaticData::SetUseBoostItem(type, false);
        const bool isSelect =
            services.playState && services.playState->IsUsedBoostItem(type, config::BattleMode::Adventure);
        boostItemViews[i]->Show(stack, isSelect);
    }
    // Comes after the loop, because the text reads the switches again and must see those the loop
    // turned off.
    UpdateText();
}

// Each kind ends with a line break, and the auto ticket adds nothing but that break. An
// hpPotionValue of 0.5 puts 50 into the potion's text; potion and auto ticket together give the
// potion's line followed by an empty one.
std::string NodeBoostItemContainer::Description(const std::vector<userdata::BoostItemType>& switchedOn,
                                                const config::GameConfig& constants) {
    std::string text;
    for (const userdata::BoostItemType type : switchedOn) {
        switch (type) {
            case userdata::BoostItemType::HpPotion:
                text += dungeon::FormatLocalized("HP_POTION_DESCRIPTION_IN_NODE_INFO", PercentOf(constants.hpPotionValue),
                                                 constants.hpPotionCooldown);
                break;
            case userdata::BoostItemType::BonusExpGainTicket:
                text += dungeon::FormatLocalized("BONUS_EXP_TICKET_DESCRIPTION_IN_NODE_INFO",
                                                 PercentOf(constants.bonusExpGainTicketValue));
                break;
            case userdata::BoostItemType::BonusSoulGainTicket:
                text += dungeon::FormatLocalized("BONUS_SOUL_TICKET_DESCRIPTION_IN_NODE_INFO",
                                                 PercentOf(constants.bonusSoulGainTicketvalue));
                break;
            case userdata::BoostItemType::AutoTicket: break;
        }
        text += "\n";
    }
    return text;
}

// Collects the kinds in the order of boostItemTypes, so the lines follow the order of the cells.
// Without constants the text is cleared rather than left from an earlier call.
void NodeBoostItemContainer::UpdateText() {
    std::vector<userdata::BoostItemType> switchedOn;
    for (const userdata::BoostItemType type : boostItemTypes)
        if (services.playState && services.playState->IsUsedBoostItem(type, config::BattleMode::Adventure))
            switchedOn.push_back(type);
    const config::GameConfig* constants = services.Constants();
    SetText(lb_text, constants ? Description(switchedOn, *constants) : std::string());
}

// The redraw reads the switch back instead of assuming the new state, so the signal's listener
// must have changed it by the time Dispatch returns.
void NodeBoostItemContainer::OnSelectItem(userdata::BoostItemType type) {
    services.Dispatch<UseBoostItemSignal>(type);
    UpdateData();
}

// Relies on the same order as OnSelectItem: the signal first, then the redraw from the stored
// switch.
void NodeBoostItemContainer::OnUnSelectItem(userdata::BoostItemType type) {
    services.Dispatch<UnUseBoostItemSignal>(type);
    UpdateData();
}

void NodeInfoPopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    OnClick(btn_close, [this] { Hide(); });
    OnClick(btn_enter, [this] { Enter(); });
}

// The tutorial is told each time the popup is enabled, not just the first time; without a context
// or a tutorial manager this step is skipped.
void NodeInfoPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    if (platform::inject::Context* context = RegisteredContext())
        if (const auto tutorial = context->Injection().TryGet<dungeon::TutorialManager>())
            tutorial->Dispatch(dungeon::TutorialKey::SHOW_NODE_INFO);
}

// Activation comes first because the rest uses the links and services that OnPopupAwake fills. The
// id and the closing choice are stored before the table lookup, since Enter, Hide and
// UpdateBoostItem read them later.
void NodeInfoPopup::Show(int32_t shownNodeId, bool backToWorldMap) {
    Owner().SetActive(true);
    nodeId = shownNodeId;
    backToWorldMapWhenClose = backToWorldMap;
    const auto dungeons = services.Dungeons();
    const config::Dungeon* node = dungeons ? dungeons->GetDungeonInfo(nodeId) : nullptr;
    // A node the table lacks is logged and ends the filling here, with the popup already active.
    if (node == nullptr) {
        core::DLog::LogError(fmt::format("The node info popup has no node {0}", nodeId));
        return;
    }
    SetText(lb_nodeName,
            av::LocalizationText::GetString(dungeon::AdventureBattleInterfaceLogic::NodeNameKey(*node), true));
    // The key joins map and order: map 2 with order 5 asks for NODE_DESC_2_5.
    SetText(lb_nodeDescription,
            av::LocalizationText::GetString(fmt::format("NODE_DESC_{0}_{1}", node->mapId, node->nodeOrder), true));
    services.ShowMapBackground(bg, node->mapId);
    if (auto* drops = platform::ui::parts::ComponentOf<NodeRewardContainer>(nodeRewardContainer)) drops->Show(nodeId);
    UpdateBoostItem();
    // Shown as a deduction: a cost of 5 reads "-5". Nothing is taken here.
    SetText(lb_keyRequire, fmt::format("-{0}", node->staminaRequire));
}

// Shared by Show and by the mediator's purchase listener, so a purchase refreshes the boost cells
// without refilling the rest of the popup.
void NodeInfoPopup::UpdateBoostItem() {
    if (auto* boosts = platform::ui::parts::ComponentOf<NodeBoostItemContainer>(nodeBoostItemContainer)) boosts->Show(nodeId);
}

// Only asks for the entry check; the popup neither tests the stamina nor closes itself here.
void NodeInfoPopup::Enter() { services.Dispatch<CheckEnterNodeSignal>(nodeId); }

// The members are still read after the base class has hidden the popup, so that call must leave
// this object alive. A popup not opened from the world map just closes, and so does one without a
// dungeon table.
void NodeInfoPopup::Hide() {
    BasePopup::Hide();
    if (!backToWorldMapWhenClose) return;
    const auto dungeons = services.Dungeons();
    if (!dungeons) return;
    // The world map opens on this node, without its info popup.
    services.Dispatch<dungeon::ShowWorldmapPopupSignal>(
        dungeon::ShowWorldmapParameter{config::ShowWorldMapType::SpecificNode, false, nodeId, true});
}

// The signal is optional: when none is bound, bought stays null and the mediator listens to
// nothing.
void NodeInfoPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    bought = binder.TryGet<OnBuySpecialItemSuccessSignal>();
}

// The listener holds a plain pointer to the view, so it has to be removed before the view goes
// away; OnRemove does that.
void NodeInfoPopupMediator::OnRegister() {
    NodeInfoPopup* view = &GetView();
    if (bought) boughtHeard = bought->AddListener([view] { view->UpdateBoostItem(); });
}

// May run twice, once on removal and once more from the destructor. Clearing the handle turns the
// second run into a no-op.
void NodeInfoPopupMediator::OnRemove() {
    if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
    boughtHeard = {};
}

}  // namespace features
