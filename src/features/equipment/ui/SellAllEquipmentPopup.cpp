/*
 * Lets the player tick rarities and categories and sells what matches in one go. A tap runs a
 * box's callbacks, which change the popup's list of ticked values; each real change rebuilds the
 * sale list, its count and its price from the hero's inventory. Sell asks for confirmation and,
 * once confirmed, rebuilds the list again before dispatching it. The mediator hides the popup when
 * the success signal arrives. Box marks and the popup's ticked values are separate state, so they
 * have to be reset together.
 */
#include "features/equipment/ui/SellAllEquipmentPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/pets/PetInventoryRules.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/CurrentHero.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/EnumNames.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// These overloads let the box template pick a title by its value's type. They must stay ahead of
// Init: the enums belong to another namespace, so argument-dependent lookup would not find an
// overload declared later.
std::string TitleOf(config::Rarity rarity) { return Utils::GetEquipmentRarityTitle(rarity); }
std::string TitleOf(config::EquipmentCombinedType category) { return GetEquipmentCombinedTypeTitle(category); }

// Adds the value when it is missing, or takes it out when it is there; true
// when the list changed.
template <class Value>
bool AddMissing(std::vector<Value>& values, Value value) {
    // Each value is held at most once, which is why RemovePresent can stop at the first match. The
    // false result spares the caller a needless rebuild.
    if (std::find(values.begin(), values.end(), value) != values.end()) return false;
    values.push_back(value);
    return true;
}

template <class Value>
bool RemovePresent(std::vector<Value>& values, Value value) {
    const auto at = std::find(values.begin(), values.end(), value);
    if (at == values.end()) return false;
    values.erase(at);
    return true;
}

// Makes a box per value under the table, its callbacks given.
template <class Box, class Value, std::size_t N, class Tick, class Untick>
std::vector<Box*> MakeBoxes(const platform::inject::InjectionBinder* binder,
                            const platform::engine::ObjectHandle& table, const Value (&values)[N], Tick tick,
                            Untick untick) {
    // The result holds plain pointers; the boxes themselves are components of the objects made
    // under the table. A missing table gives an empty result.
    std::vector<Box*> boxes;
    platform::engine::SceneObject* parent = table.Get();
    if (parent == nullptr) return boxes;
    for (const Value value : values) {
        platform::engine::SceneObject* made = MakeTemplateUnder(binder, Box::kTemplatePath, *parent);
        Box* box = made ? made->GetComponent<Box>() : nullptr;
        // A value whose template or component can't be had is skipped, so the result may be
        // shorter than the values and must not be indexed in step with them.
        if (box == nullptr) continue;
        // Named after its value, so a script finds each box.
        made->SetName(helpers::EnumToString(value));
        box->Init(value);
        box->onTickBox.push_back(tick);
        box->onUntickBox.push_back(untick);
        boxes.push_back(box);
    }
    // One relayout after the loop places all the new boxes together.
    parts::Relayout(table);
    return boxes;
}

// Taps the first box of that value; false when there is none.
template <class Box, class Value>
bool TapFirst(const std::vector<Box*>& boxes, Value value) {
    // Going through ClickObject makes a default tick take the same path as a player's tap,
    // callbacks included. It is a toggle, so a box that is already ticked would be unticked.
    const auto at = std::find_if(boxes.begin(), boxes.end(), [value](const Box* box) { return box->value == value; });
    if (at == boxes.end()) return false;
    (*at)->ClickObject();
    return true;
}

}  // namespace

std::string GetEquipmentCombinedTypeTitle(config::EquipmentCombinedType category) {
    // The key is built from the enum's name, so a new category also needs a localization entry
    // under this prefix.
    return av::LocalizationText::GetString("SELL_ALL_CATEGORY_" + helpers::EnumToString(category), true);
}

template <class Value>
void SellAllEquipmentTickBox<Value>::Awake() {
    links.Resolve(Owner());
    parts::OnClick(btn_hitBox, [this] { ClickObject(); });
    Clear();
}

template <class Value>
void SellAllEquipmentTickBox<Value>::Init(Value shown) {
    value = shown;
    parts::SetText(lb_title, TitleOf(shown));
}

// The old state picks the list: an unticked box runs onTickBox. The mark and isTick change only
// after the loop, so a callback that reads isTick still sees the state before the tap. Callbacks
// must not add to the list being run, since that could invalidate the loop's iterators.
template <class Value>
void SellAllEquipmentTickBox<Value>::ClickObject() {
    const auto& callbacks = isTick ? onUntickBox : onTickBox;
    for (const auto& callback : callbacks)
        if (callback) callback(value);
    ActiveSpriteTick(!isTick);
    isTick = !isTick;
}

// Resets the box without telling the callbacks, so whoever keeps a list of ticked values has to
// empty it too.
template <class Value>
void SellAllEquipmentTickBox<Value>::Clear() {
    isTick = false;
    ActiveSpriteTick(false);
}

template <class Value>
void SellAllEquipmentTickBox<Value>::ActiveSpriteTick(bool active) {
    parts::SetShown(sp_tick, active);
}

// The template's members are defined in this source file, so other sources link against these two
// instantiations. A box for another value type needs its own line here and a TitleOf overload.
template class SellAllEquipmentTickBox<config::Rarity>;
template class SellAllEquipmentTickBox<config::EquipmentCombinedType>;

void SellAllEquipmentPopup::OnPopupAwake() {
    // The links come first because MakeBoxes needs the resolved tables. Clear runs after the boxes
    // exist so that it reaches them as well.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    rarityBoxs = MakeBoxes<SellAllEquipmentRarityBox>(
        binder, table_rarity, kRarities, [this](config::Rarity r) { TickBoxRariry(r); },
        [this](config::Rarity r) { UnTickBoxRarity(r); });
    categoryBoxs = MakeBoxes<SellAllEquipmentCategoryBox>(
        binder, table_category, kCategories, [this](config::EquipmentCombinedType c) { TickBoxCategory(c); },
        [this](config::EquipmentCombinedType c) { UnTickBoxCategory(c); });
    Clear();
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_sell, [this] { Sell(); });
}

void SellAllEquipmentPopup::Show(config::EquipmentCombinedType defaultCategory) {
    Owner().SetActive(true);
    // Clearing has to come before the defaults: they are applied by toggling, and a box left
    // ticked from the last show would be switched off.
    Clear();
    InitDefaultWhenShow(defaultCategory);
}

// Each tap that finds its box rebuilds the sale list, so the first pass runs with the category
// alone and the second with both. A value without a box is left unticked.
void SellAllEquipmentPopup::InitDefaultWhenShow(config::EquipmentCombinedType category) {
    TapFirst(categoryBoxs, category);
    TapFirst(rarityBoxs, config::Rarity::DAMAGED);
}

// Empties the ticked values and the boxes' marks together. If only one side were reset, the next
// tap on a box would ask to add a value already listed or remove one that isn't there, and nothing
// would be rebuilt.
void SellAllEquipmentPopup::Clear() {
    categories.clear();
    rarities.clear();
    for (SellAllEquipmentRarityBox* box : rarityBoxs) box->Clear();
    for (SellAllEquipmentCategoryBox* box : categoryBoxs) box->Clear();
    list.clear();
    currentPrice = 0;
    UpdateTextCount(0);
    parts::SetText(lb_price, "[b]" + helpers::Utils::NumberQuantityFormat(0) + "[/b]");
}

// Stores the count along with showing it, so the confirmation text quotes the number on the label.
void SellAllEquipmentPopup::UpdateTextCount(int32_t count) {
    parts::SetText(lb_count, fmt::format(fmt::runtime(av::LocalizationText::SELL_ALL_TOTAL_OF_UNITS()), count));
    currentCount = count;
}

// The four tick handlers rebuild only when their list really changed, so a repeated value costs
// nothing.
void SellAllEquipmentPopup::TickBoxRariry(config::Rarity rarity) {
    if (AddMissing(rarities, rarity)) UpdateListEquipmentCanSell();
}

void SellAllEquipmentPopup::UnTickBoxRarity(config::Rarity rarity) {
    if (RemovePresent(rarities, rarity)) UpdateListEquipmentCanSell();
}

void SellAllEquipmentPopup::TickBoxCategory(config::EquipmentCombinedType category) {
    if (AddMissing(categories, category)) UpdateListEquipmentCanSell();
}

void SellAllEquipmentPopup::UnTickBoxCategory(config::EquipmentCombinedType category) {
    if (RemovePresent(categories, category)) UpdateListEquipmentCanSell();
}

// Rebuilds the list and total from scratch instead of adjusting them, so they follow the inventory
// as it is now. Equipment and pets come from separate lists with separate rules, but both rules
// get the same ticked values. Two pieces priced 120 and 80 and a pet priced 50 give a count of 3
// and a price of 250. Without a hero or inventory the result is an empty list and zero.
void SellAllEquipmentPopup::UpdateListEquipmentCanSell() {
    list.clear();
    currentPrice = 0;
    platform::inject::Context* context = RegisteredContext();
    userdata::MainCharacterData* hero = CurrentHero(context);
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    const auto rule = MakeGetAllEquipmentCanSellRule(categories, rarities, context);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(app::EnhanceItemType::EQUIPMENT) : nullptr;
    if (inventory != nullptr && rule != nullptr) {
        for (const userdata::ICollectData& entry : inventory->EquipmentList(rule.get(), nullptr)) {
            const userdata::EquipmentCollectData* piece = entry.AsEquipment();
            if (piece == nullptr) continue;
            auto item = std::make_shared<EquipmentItem>(*piece);
            // Without a price logic the item is still listed and counted but adds nothing to the
            // total.
            if (logic != nullptr) currentPrice += logic->GetSellPrice(*item);
            list.push_back(std::move(item));
        }
    }
    IItemLogic* petLogic = logics ? logics->GetIItemLogic(app::EnhanceItemType::PET) : nullptr;
    if (inventory != nullptr && hero != nullptr) {
        const GetAllPetCanSellRule petRule(categories, rarities, *hero);
        for (const userdata::ICollectData& entry : inventory->GetPetList(&petRule, nullptr)) {
            const userdata::PetCollectData* pet = entry.AsPet();
            if (pet == nullptr) continue;
            auto item = std::make_shared<PetItem>(*pet);
            if (petLogic != nullptr) currentPrice += petLogic->GetSellPrice(*item);
            list.push_back(std::move(item));
        }
    }
    UpdateTextCount(static_cast<int32_t>(list.size()));
    parts::SetText(lb_price, "[b]" + helpers::Utils::NumberQuantityFormat(currentPrice) + "[/b]");
    // The price text may have changed its width, so its table is laid out again.
    parts::Relayout(table_price);
}

void SellAllEquipmentPopup::Sell() {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    dungeon::ShowConfirmPopupParameter confirm;
    // The text quotes the count and price of the last rebuild, while the action below makes a
    // fresh list, so the two can differ if the inventory changes while the question is open.
    confirm.content = fmt::format(fmt::runtime(av::LocalizationText::DO_YOU_WANT_SELL_LIST_EQUIPMENT()), currentCount,
                                  helpers::Utils::NumberQuantityFormat(currentPrice));
    confirm.btnLefttext = av::LocalizationText::GetString("BTN_CANCEL", true);
    confirm.btnRightText = av::LocalizationText::GetString("BTN_SELL", true);
    confirm.btnRightAction = [this, binder] {
        UpdateListEquipmentCanSell();
        DispatchFrom<SellAllEquipmentSignal>(binder, list);
    };
    confirm.enableClose = false;
    confirm.enableBack = true;
    DispatchFrom<dungeon::ShowConfirmPopupSignal>(binder, std::move(confirm));
}

// The listener holds a reference to the view, so it has to be removed before the view goes away;
// the stored removal does that.
void SellAllEquipmentPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    SellAllEquipmentPopup& popup = GetView();
    removal = ListenIgnoringPayload<OnSellAllEquipmentSuccessSignal>(*binder, [&popup] { popup.Hide(); });
}

// Resetting removal makes a second call harmless, which matters because the destructor calls this
// again after a normal removal.
void SellAllEquipmentPopupMediator::OnRemove() {
    if (removal) removal();
    removal = nullptr;
}

SellAllEquipmentPopupMediator::~SellAllEquipmentPopupMediator() { OnRemove(); }

void RegisterSellAllEquipmentComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("SellAllEquipmentPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<SellAllEquipmentPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"lb_count", &popup.lb_count}, {"lb_price", &popup.lb_price},
                          {"table_category", &popup.table_category}, {"table_rarity", &popup.table_rarity},
                          {"table_price", &popup.table_price}, {"btn_close", &popup.btn_close},
                          {"btn_sell", &popup.btn_sell}});
    });
    // Both box classes inherit the same three handles, so one generic lambda links either of them.
    const auto box = [](auto& made, const ComponentFields& f) {
        dungeon::LinkAll(made.links, f,
                         {{"lb_title", &made.lb_title}, {"sp_tick", &made.sp_tick}, {"btn_hitBox", &made.btn_hitBox}});
    };
    registry.Register("SellAllEquipmentRarityBox", [box](SceneObject& o, const ComponentFields& f) {
        box(o.AddComponent<SellAllEquipmentRarityBox>(), f);
    });
    registry.Register("SellAllEquipmentCategoryBox", [box](SceneObject& o, const ComponentFields& f) {
        box(o.AddComponent<SellAllEquipmentCategoryBox>(), f);
    });
}

}  // namespace features
