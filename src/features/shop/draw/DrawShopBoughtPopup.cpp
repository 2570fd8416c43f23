/*
 * Runs a draw as a timeline. Show checks the items, picks one card kind for the whole draw and
 * sets curFrameData; Update compares the elapsed time with its two marks, first dealing cards at
 * the opening object's joints, then hiding the opening and activating the cards. From there
 * StepAutomaticFlip or StepOpenAll opens cards over later updates and leads to SetDoneBtns.
 * ClearCards returns the shared state to idle, so Show and Close both use it. OnViewAwake supplies
 * the binder, the pictures and the opening objects, and has to run before Show.
 */
#include "features/shop/draw/DrawShopBoughtPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "av/sound/SoundManager.h"
#include "config/enums/ShopEnums.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/draw/DrawCardChangeTexture.h"
#include "features/shop/draw/DrawShopBoughtCardView.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace parts = platform::ui::parts;
using config::EquipmentType;
using platform::engine::ObjectHandle;
using platform::engine::SceneObject;
using userdata::ItemInfo;
using userdata::ItemType;

namespace {

// Picks the sounds for which the PlaySfx call in OnViewAwake passes true as its last argument.
bool IsReveal(av::UISfx sound) {
    return sound == av::UISfx::SHOP_CHEST_REVEAL_ITEM || sound == av::UISfx::SHOP_CHEST_REVEAL_HIGH_GRADE_ITEM;
}

// Each axis falls back on its own: a template that gives just "cardOffset.y" changes y and keeps
// the fallback's x and z.
platform::engine::Vector3 VectorField(const platform::engine::ComponentFields& fields, const std::string& key,
                                      platform::engine::Vector3 fallback) {
    return {fields.Float(key + ".x", fallback.x), fields.Float(key + ".y", fallback.y),
            fields.Float(key + ".z", fallback.z)};
}

FrameData FrameField(const platform::engine::ComponentFields& fields, const std::string& key, FrameData fallback) {
    return {fields.Int(key + ".switchFrame", fallback.switchFrame), fields.Int(key + ".endFrame", fallback.endFrame)};
}

// Translates case by case, so the two enums need not share numbers. An equipment type without a
// case is dealt on the weapon card.
DrawCardType CardTypeOfEquipment(EquipmentType type) {
    switch (type) {
        case EquipmentType::WEAPON: return DrawCardType::WEAPON;
        case EquipmentType::CHEST_ARMOR: return DrawCardType::CHEST_ARMOR;
        case EquipmentType::HELMET: return DrawCardType::HELMET;
        case EquipmentType::PANT: return DrawCardType::PANT;
        case EquipmentType::RING: return DrawCardType::RING;
        case EquipmentType::AMULET: return DrawCardType::AMULET;
        case EquipmentType::COSMETIC_WEAPON: return DrawCardType::COSMETIC_WEAPON;
        case EquipmentType::COSMETIC_CHEST_ARMOR: return DrawCardType::COSMETIC_CHEST_ARMOR;
        case EquipmentType::COSMETIC_HELMET: return DrawCardType::COSMETIC_HELMET;
        case EquipmentType::COSMETIC_WING: return DrawCardType::COSMETIC_WING;
        case EquipmentType::ANCIENT: return DrawCardType::ANCIENT;
        default: return DrawCardType::WEAPON;
    }
}

}  // namespace

// Template values replace the defaults one by one. This has to come before OnViewAwake, which
// already needs the buttons, packContainer and singleCardOffset.
void DrawShopBoughtPopup::Link(DrawShopBoughtPopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"closeBtn", &popup.closeBtn},
                      {"closeBtnLarge", &popup.closeBtnLarge},
                      {"openAllBtn", &popup.openAllBtn},
                      {"btnBuyMore", &popup.btnBuyMore},
                      {"bgSingle", &popup.bgSingle},
                      {"bgPack", &popup.bgPack},
                      {"packContainer", &popup.packContainer},
                      {"packCardContainer", &popup.packCardContainer},
                      {"_3DContainer", &popup._3DContainer}});
    popup.frameSingle = FrameField(fields, "frameSingle", popup.frameSingle);
    popup.framePack = FrameField(fields, "framePack", popup.framePack);
    popup.singleCardOffset = VectorField(fields, "singleCardOffset", popup.singleCardOffset);
    popup.cardOffset = VectorField(fields, "cardOffset", popup.cardOffset);
    popup.replaceEffOffset = VectorField(fields, "replaceEffOffset", popup.replaceEffOffset);
    popup.fxCardHighDuration = fields.Float("fxCardHighDuration", popup.fxCardHighDuration);
}

// ---- item rules ----

DrawCardType DrawShopBoughtPopup::GetCardTextureType(const ItemInfo& item) {
    // A rune item without its record still gets the plain rune card. Otherwise the enum's name
    // decides: one containing "REFORGE" gives ORE_RUNE, so renaming those enum values would change
    // the card face.
    if (item.type == ItemType::Rune) {
        if (!item.Rune) return DrawCardType::RUNE;
        const std::string name = helpers::EnumToString(item.Rune->type);
        return name.find("REFORGE") != std::string::npos ? DrawCardType::ORE_RUNE : DrawCardType::RUNE;
    }
    if (item.type == ItemType::Pet) return DrawCardType::PET;
    return item.EquipmentConfigId ? CardTypeOfEquipment(item.EquipmentConfigId->EquipmentType) : DrawCardType::WEAPON;
}

// The comparisons are strict: a rune of rarity number 39 is ordinary and one of 40 is high, and a
// pet needs at least 4. An item without its record or config counts as ordinary.
bool DrawShopBoughtPopup::IsHighQualityCard(const ItemInfo& item) {
    switch (item.type) {
        case ItemType::Equipment:
            return item.EquipmentConfigId && item.EquipmentConfigId->Rarity > config::Rarity::RARE;
        case ItemType::Rune: return item.Rune && static_cast<int32_t>(item.Rune->rarity) > 39;
        case ItemType::Pet: return item.PetConfigId && static_cast<int32_t>(item.PetConfigId->Rarity) > 3;
        default: return false;
    }
}

// Swaps rather than sorts: with A and B ordinary and C and D high, A B C D becomes C B A D. A list
// without a high-grade item keeps its order.
void DrawShopBoughtPopup::ShuffleCards(std::vector<std::shared_ptr<ItemInfo>>& items) {
    const auto high = std::find_if(items.begin(), items.end(),
                                   [](const std::shared_ptr<ItemInfo>& item) { return item && IsHighQualityCard(*item); });
    if (high != items.end()) std::iter_swap(items.begin(), high);
}

// ---- start-up ----

void DrawShopBoughtPopup::OnViewAwake() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    if (binder != nullptr) {
        // Replaces a player given earlier through SetSounds when the binder has a sound manager;
        // otherwise that player stays.
        if (const auto sounds = binder->TryGet<av::SoundManager>())
            playSfx = [sounds](av::UISfx sound) { sounds->PlaySfx(sound, false, IsReveal(sound)); };
        // Has to be set before the openings are made below, because Make hands a copy of it to
        // their faces. An empty result means there is no such picture, which the texture swaps
        // read as "keep the generic face".
        if (const auto resources = binder->TryGet<core::ResourcesLoader>())
            pictures = [resources](const std::string& path) -> std::optional<platform::ui::Picture> {
                const platform::engine::AssetResult found =
                    resources->Assets().LoadAsset(path, platform::engine::AssetKind::Text);
                if (!found.Ok() || !found.Value()) return std::nullopt;
                return platform::ui::LoadPicture(resources->Assets(), path);
            };
    }
    parts::OnClick(closeBtn, [this] { Close(); });
    parts::OnClick(closeBtnLarge, [this] { Close(); });
    parts::OnClick(openAllBtn, [this] { OpenAll(); });
    parts::OnClick(btnBuyMore, [this] { BuyMore(); });
    if (SceneObject* pack = MakeOpening(kPackPath, packTextures)) {
        objCardPack = pack->Handle();
        objCardPackAllJoints = GetAllJoints(pack);
    }
    if (SceneObject* single = MakeOpening(kSinglePath, singleTextures)) {
        single->GetTransform().SetLocalPosition(singleCardOffset);
        single->GetTransform().SetLocalEulerAngles(singleCardOffset);
        objCardSingle = single->Handle();
        objCardSingleAllJoints = GetAllJoints(single);
    }
}

// Needs a binder, which its callers check first. The faces get their pictures here, so everything
// the popup instantiates should come through this method.
SceneObject& DrawShopBoughtPopup::Make(const char* path, SceneObject& parent) {
    SceneObject& made = InstantiateUnder(*binder, path, parent);
    for (const auto& face : platform::engine::ComponentsInChildren<CardFaceRenderer>(made)) face->SetPictures(pictures);
    return made;
}

// On failure it logs, returns null and leaves swap as it was. The popup then still works without
// that opening, so Show tests both swap pointers before using them.
SceneObject* DrawShopBoughtPopup::MakeOpening(const char* path, DrawCardChangeTexture*& swap) {
    SceneObject* container = packContainer.Get();
    if (binder == nullptr || container == nullptr) return nullptr;
    try {
        SceneObject& opening = Make(path, *container);
        swap = &opening.AddComponent<DrawCardChangeTexture>(
            [this](const std::string& texture) { return pictures && pictures(texture).has_value(); });
        opening.SetActive(false);
        return &opening;
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The card draw's opening '{0}' cannot be made: {1}", path, failure.what()));
        return nullptr;
    }
}

// The order of the children is the order of the card places: item i is dealt at joint i. A missing
// root or kJointsName object gives an empty list, and with it no places.
std::vector<ObjectHandle> DrawShopBoughtPopup::GetAllJoints(const SceneObject* root) {
    std::vector<ObjectHandle> joints;
    const SceneObject* all = root != nullptr ? dungeon::FindControlBelow(*root, kJointsName) : nullptr;
    if (all == nullptr) return joints;
    for (int i = 0; i < all->ChildCount(); ++i) joints.push_back(all->GetChild(i)->Handle());
    return joints;
}

// ---- a draw ----

void DrawShopBoughtPopup::Show(ShowShopTreasureChestFxParameter shown) {
    parameter = std::move(shown);
    onFinish = parameter->OnFinish();
    itemDatas = parameter->ItemInfos();
    // Later code dereferences the items without a test, so null entries go first, and the count
    // checked below is that of real items.
    itemDatas.erase(std::remove(itemDatas.begin(), itemDatas.end(), nullptr), itemDatas.end());
    disableWhenFinish = parameter->DisableWhenFinish();
    ClearCards();
    // A refused draw still goes through Close, so its finish callback runs and the caller is not
    // left waiting.
    if (itemDatas.empty() || itemDatas.size() > MAX_CARDS) {
        core::DLog::LogError(fmt::format("The card draw shows 1 to {0} cards, not {1}: nothing is dealt", MAX_CARDS,
                                         itemDatas.size()));
        Close();
        return;
    }
    // Read before ShuffleCards, so the first item in the caller's order sets the face of the
    // openings, the cards and the lights alike, even when another item is then dealt first.
    equipmentType = static_cast<int32_t>(GetCardTextureType(*itemDatas.front()));
    if (packTextures != nullptr) packTextures->SetEquipmentCategory(equipmentType);
    if (singleTextures != nullptr) singleTextures->SetEquipmentCategory(equipmentType);
    Owner().SetActive(true);
    parts::SetShown(_3DContainer, true);
    InitShowButtons();
    ShuffleCards(itemDatas);
    duration = 0.0f;
    if (itemDatas.size() > 1)
        ShowDrawPack();
    else
        ShowDrawSingle();
}

// The raw pointers in cardViews point into the destroyed cards, so both lists are emptied together
// and the automatic steps are switched off. INT_MAX in both marks keeps Update from dealing until
// a new opening is chosen.
void DrawShopBoughtPopup::ClearCards() {
    for (const ObjectHandle& made : dealt)
        if (SceneObject* object = made.Get()) SceneObject::Destroy(*object);
    dealt.clear();
    cardViews.clear();
    autoFlip = AutoFlip::Off;
    openingAll = false;
    curFrameData = {INT_MAX, INT_MAX};
}

void DrawShopBoughtPopup::InitShowButtons() {
    for (const ObjectHandle* button : {&closeBtn, &closeBtnLarge, &openAllBtn, &btnBuyMore}) parts::SetShown(*button, false);
}

void DrawShopBoughtPopup::ShowDrawPack() {
    parts::SetShown(objCardPack, true);
    parts::SetShown(bgSingle, false);
    parts::SetShown(bgPack, true);
    // The joints and the slot count both limit the deal in ReplaceCards, so they are set together
    // with the timing.
    cardSlots = MAX_CARDS;
    curFrameData = framePack;
    allJoints = objCardPackAllJoints;
    if (playSfx) playSfx(av::UISfx::SHOP_CHEST_DRAW_PACK);
}

// The single card opens from its own opening object, as the pack does.
void DrawShopBoughtPopup::ShowDrawSingle() {
    parts::SetShown(objCardSingle, true);
    parts::SetShown(bgSingle, true);
    parts::SetShown(bgPack, false);
    parts::SetShown(openAllBtn, false);
    cardSlots = 1;
    curFrameData = frameSingle;
    allJoints = objCardSingleAllJoints;
    if (playSfx) playSfx(av::UISfx::SHOP_CHEST_DRAW_SINGLE);
}

void DrawShopBoughtPopup::Update(float deltaTime) {
    ++frame;
    if (!parameter) return;
    duration += deltaTime;
    // With the default pack timing the cards are dealt at 20 / 30 = 0.67 s and can be opened from
    // 36 / 30 = 1.2 s. Each mark is set to INT_MAX as it fires, which makes it fire once.
    if (duration >= static_cast<float>(curFrameData.switchFrame) / FPS) {
        curFrameData.switchFrame = INT_MAX;
        if (binder != nullptr)
            if (const auto time = binder->TryGet<platform::engine::TimeSource>()) time->SetTimeScale(1.0f);
        ReplaceCards();
    }
    // Tested after the deal, so a single long update that passes both marks still has cards to
    // activate.
    if (duration >= static_cast<float>(curFrameData.endFrame) / FPS) {
        curFrameData.endFrame = INT_MAX;
        HideOpen();
        ActivateCards();
    }
    StepAutomaticFlip(deltaTime);
    // OpenAll takes its first step at once and notes the frame; the comparison keeps a second step
    // out of that same frame.
    if (openingAll && frame > openAllFrame) StepOpenAll();
}

// A card that cannot be made is logged and the others are still dealt, so cardViews may be shorter
// than itemDatas and an index in one need not match the other.
void DrawShopBoughtPopup::ReplaceCards() {
    SceneObject* container = packCardContainer.Get();
    if (binder == nullptr || container == nullptr) return;
    // Five items with three joints give three cards and a logged error.
    const std::size_t count = std::min({itemDatas.size(), cardSlots, allJoints.size()});
    if (count < itemDatas.size())
        core::DLog::LogError(fmt::format("The card draw has {0} card places for {1} items", count, itemDatas.size()));
    const auto exists = [this](const std::string& texture) { return pictures && pictures(texture).has_value(); };
    for (std::size_t i = 0; i < count; ++i) {
        const SceneObject* joint = allJoints[i].Get();
        if (joint == nullptr) continue;
        // The world position is taken because the card hangs under another parent than the joint.
        const platform::engine::Vector3 place = joint->GetTransform().Position();
        const bool high = IsHighQualityCard(*itemDatas[i]);
        try {
            SceneObject& card = Make(high ? kHighGradeCardPath : kLowGradeCardPath, *container);
            card.AddComponent<DrawCardChangeTexture>(exists).SetEquipmentCategory(equipmentType);
            card.GetTransform().SetPosition(place + cardOffset);
            auto* view = card.GetComponent<DrawShopBoughtCardView>();
            if (view == nullptr) throw platform::Error("the card has no DrawShopBoughtCardView");
            view->Prepare(*binder, playSfx, pictures);
            // The last argument selects the card's second reveal clip, used when the draw has a
            // single item.
            view->Show(*itemDatas[i], high, itemDatas.size() == 1);
            // Recorded before the light is made: if the light fails, the card stays in play and
            // ClearCards still destroys it.
            cardViews.push_back(view);
            dealt.push_back(card.Handle());
            if (high) {
                SceneObject& light = Make(kLightPath, *container);
                light.AddComponent<DrawCardChangeTexture>(exists).SetEquipmentCategory(equipmentType);
                light.GetTransform().SetPosition(place + replaceEffOffset);
                dealt.push_back(light.Handle());
            }
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("Card {0} of the draw cannot be dealt: {1}", i, failure.what()));
        }
    }
}

void DrawShopBoughtPopup::HideOpen() {
    parts::SetShown(objCardPack, false);
    parts::SetShown(objCardSingle, false);
}

// A single item whose card could not be dealt takes the second branch too; the open-all button
// then still leads to the close buttons.
void DrawShopBoughtPopup::ActivateCards() {
    for (DrawShopBoughtCardView* card : cardViews) card->Activate();
    if (itemDatas.size() == 1 && !cardViews.empty()) {
        autoFlip = AutoFlip::BeforeOpening;
        // With the default timing an ordinary single card opens at 24 / 30 = 0.8 s, and a
        // high-grade one about 0.7 s later. The zero step below lets the ordinary card open within
        // this same update.
        autoFlipWait = cardViews.front()->IsHighGrade() ? fxCardHighDuration : 0.0f;
        StepAutomaticFlip(0.0f);
    } else {
        parts::SetShown(openAllBtn, true);
    }
}

// A two-stage wait: the first expiry opens the card and loads the card's own delaySetToDone, the
// second asks for the done buttons. At most one stage passes per call.
void DrawShopBoughtPopup::StepAutomaticFlip(float deltaTime) {
    if (autoFlip == AutoFlip::Off || cardViews.empty()) return;
    autoFlipWait -= deltaTime;
    if (autoFlipWait > 0.0f) return;
    if (autoFlip == AutoFlip::BeforeOpening) {
        DrawShopBoughtCardView& card = *cardViews.front();
        // The card can be tapped during the wait, and opening it again would replay the reveal.
        if (!card.IsOpened()) card.Open();
        autoFlip = AutoFlip::BeforeDone;
        autoFlipWait = card.delaySetToDone;
        return;
    }
    autoFlip = AutoFlip::Off;
    Refresh();
}

void DrawShopBoughtPopup::Refresh() {
    if (std::all_of(cardViews.begin(), cardViews.end(), [](const DrawShopBoughtCardView* card) { return card->IsOpened(); }))
        SetDoneBtns();
}

// Resets the walk to the first card, so it may start after some cards were tapped open.
void DrawShopBoughtPopup::OpenAll() {
    parts::SetShown(openAllBtn, false);
    openingAll = true;
    openAllTail = false;
    openAllNext = 0;
    openAllFrame = frame;
    StepOpenAll();
}

// One card a frame, skipping those already open; one frame after the
// last, the done buttons.
void DrawShopBoughtPopup::StepOpenAll() {
    // With three cards, the second already open, and a start in frame 10: card 0 opens in frame
    // 10, card 2 in 11, the tail is set in 12 and the done buttons show in 13. With no cards the
    // tail is set at once.
    openAllFrame = frame;
    if (openAllTail) {
        openingAll = false;
        SetDoneBtns();
        return;
    }
    while (openAllNext < cardViews.size() && cardViews[openAllNext]->IsOpened()) ++openAllNext;
    if (openAllNext < cardViews.size()) {
        cardViews[openAllNext++]->Open();
        return;
    }
    openAllTail = true;
}

// A draw without a product, like a free one, offers no further purchase.
void DrawShopBoughtPopup::SetDoneBtns() {
    parts::SetShown(openAllBtn, false);
    parts::SetShown(closeBtn, true);
    parts::SetShown(closeBtnLarge, true);
    const config::ShopTreasureProductInfo* product = parameter ? parameter->ProductInfo() : nullptr;
    parts::SetShown(btnBuyMore, product != nullptr && product->GetCategory() != config::ShopTreastureType::FREE_EQUIPMENT);
}

// Only sends the request; the draw and its cards stay as they are.
void DrawShopBoughtPopup::BuyMore() {
    const config::ShopTreasureProductInfo* product = parameter ? parameter->ProductInfo() : nullptr;
    if (product == nullptr || binder == nullptr) return;
    if (const auto buy = binder->TryGet<BuyTreasureSignal>()) buy->Dispatch(product);
}

// A popup kept for the next draw goes out of sight with its cards.
void DrawShopBoughtPopup::Close() {
    // The callback is moved out first, so a second Close finds nothing to run, and because Hide
    // destroys the owner, after which members should not be read. It runs last, so a callback that
    // calls Show on a kept popup does not have its new draw cleared.
    const std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (disableWhenFinish) {
        Hide();
    } else {
        ClearCards();
        parameter.reset();
        Owner().SetActive(false);
    }
    if (finish) finish();
}

// Does not run onFinish; a draw that has to report its end goes through Close.
void DrawShopBoughtPopup::Hide() {
    ClearCards();
    parameter.reset();
    SceneObject::Destroy(Owner());
}

}  // namespace features
