/*
 * Declares the bulk-sale popup, its tick boxes, its mediator and the command that opens it. The
 * command passes a category to Show, which resets the popup and ticks the defaults through the
 * boxes. Boxes report to the popup by callbacks, and the popup keeps the ticked values and the
 * matching items. The mediator links the popup to the sale's success signal.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// A tick box of the bulk sale: its value's title, a tick mark, and the
// callbacks told of each tick and untick.
template <class Value>
class SellAllEquipmentTickBox : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_title, sp_tick, btn_hitBox;
    dungeon::ControlLinks links;
    // Set by Init and handed to each callback. Until Init runs it is the value-initialized enum,
    // which need not be the box's real value.
    Value value{};
    bool isTick = false;
    // Both lists start with a callback that does nothing; owners append theirs and leave the
    // existing ones in place.
    std::vector<std::function<void(Value)>> onTickBox{[](Value) {}};
    std::vector<std::function<void(Value)>> onUntickBox{[](Value) {}};

    // Sets the value and title only; the tick state and callbacks stay as they are.
    void Init(Value shown);
    // Flips the box, telling the callbacks first.
    void ClickObject();
    void Clear();
    // Changes only the mark on screen. isTick is kept separately by ClickObject and Clear, so
    // calling this alone leaves the two out of step.
    void ActiveSpriteTick(bool active);

protected:
    void Awake() override;
};

class SellAllEquipmentRarityBox final : public SellAllEquipmentTickBox<config::Rarity> {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/SellAllEquipmentRarityBox";
};

class SellAllEquipmentCategoryBox final : public SellAllEquipmentTickBox<config::EquipmentCombinedType> {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/SellAllEquipmentCategoryBox";
};

// The title of a bulk-sale category.
std::string GetEquipmentCombinedTypeTitle(config::EquipmentCombinedType category);

// Sells every piece of the ticked categories and rarities that the hero
// may sell, in one confirmation. Each show starts from the given category
// and the lowest rarity ticked.
class SellAllEquipmentPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/SellAllEquipmentPopup";
    // The boxes, top to bottom.
    static constexpr config::Rarity kRarities[] = {config::Rarity::ULTIMATE, config::Rarity::LEGENDARY,
                                                   config::Rarity::RARE,     config::Rarity::MAGIC,
                                                   config::Rarity::COMMON,   config::Rarity::DAMAGED};
    // A category gets a box only if it is listed here, and Show can preselect only a category that
    // has one.
    static constexpr config::EquipmentCombinedType kCategories[] = {
        config::EquipmentCombinedType::WEAPON,          config::EquipmentCombinedType::ARMOR,
        config::EquipmentCombinedType::ACCESSORY,       config::EquipmentCombinedType::COSMETIC_WEAPON,
        config::EquipmentCombinedType::COSMETIC_ARMOR,  config::EquipmentCombinedType::COSMETIC_WING,
        config::EquipmentCombinedType::PET,             config::EquipmentCombinedType::ANCIENT};

    platform::engine::ObjectHandle lb_count, lb_price, table_category, table_rarity, table_price, btn_close, btn_sell;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "SellAllEquipmentPopup"; }

    void Show(config::EquipmentCombinedType defaultCategory);
    // Expects cleared boxes, as Show leaves them, because it taps the defaults instead of setting
    // them.
    void InitDefaultWhenShow(config::EquipmentCombinedType category);
    // Also zeroes the count, the price and their labels, but leaves the popup's visibility alone.
    void Clear();
    void UpdateTextCount(int32_t count);
    void TickBoxRariry(config::Rarity rarity);
    void UnTickBoxRarity(config::Rarity rarity);
    void TickBoxCategory(config::EquipmentCombinedType category);
    void UnTickBoxCategory(config::EquipmentCombinedType category);
    // Must run after any change to the ticked values; it refreshes the list, count, price and
    // labels together.
    void UpdateListEquipmentCanSell();
    // Asks for confirmation; the confirmed sale takes the pieces that match
    // at that moment, so one locked or worn since is never sold.
    void Sell();

    // The reference shows the live list, which each rebuild and Clear empties first, so a caller
    // that needs a stable set should copy it.
    const std::vector<std::shared_ptr<const IItem>>& List() const { return list; }
    int32_t CurrentCount() const { return currentCount; }
    int32_t CurrentPrice() const { return currentPrice; }
    const std::vector<config::EquipmentCombinedType>& Categories() const { return categories; }
    const std::vector<config::Rarity>& Rarities() const { return rarities; }
    const std::vector<SellAllEquipmentRarityBox*>& RarityBoxes() const { return rarityBoxs; }
    const std::vector<SellAllEquipmentCategoryBox*>& CategoryBoxes() const { return categoryBoxs; }

private:
    void OnPopupAwake() override;

    // Filled once in OnPopupAwake and not owned here; the boxes live on the scene objects under
    // the two tables.
    std::vector<SellAllEquipmentRarityBox*> rarityBoxs;
    std::vector<SellAllEquipmentCategoryBox*> categoryBoxs;
    // The ticked values, without duplicates and in the order they were ticked, not the order of
    // the boxes.
    std::vector<config::EquipmentCombinedType> categories;
    std::vector<config::Rarity> rarities;
    // Shared pointers let the items outlive a rebuild for whoever still holds a copy of the list.
    std::vector<std::shared_ptr<const IItem>> list;
    // The count and price last shown, kept so that Sell can quote them without a rebuild.
    int32_t currentCount = 0;
    int32_t currentPrice = 0;
};

// Closes the popup once the sale went through.
class SellAllEquipmentPopupMediator final : public platform::inject::Mediator<SellAllEquipmentPopup> {
public:
    // Removes the listener too, in case OnRemove was not called before destruction.
    ~SellAllEquipmentPopupMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    // Has to happen before OnRegister, which does nothing while binder is null. Only the address
    // is kept, so the binder must outlive its use here.
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    // Undoes the success listener; empty while nothing is registered.
    std::function<void()> removal;
};

class ShowSellAllEquipmentPopupCmd final : public ui::ShellShowPopupCmd<config::EquipmentCombinedType> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return SellAllEquipmentPopup::kTemplatePath; }
    // The category in the request becomes the default tick, so each opening discards the previous
    // selection.
    void Execute(config::EquipmentCombinedType category) override {
        GetInstance<SellAllEquipmentPopup>().Show(category);
    }
};

void RegisterSellAllEquipmentComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
