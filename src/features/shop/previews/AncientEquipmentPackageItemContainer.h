#pragma once

#include <optional>
#include <vector>

#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/previews/OneProductPreviewRoll.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/ItemInfo.h"

namespace platform::engine {
class ComponentFields;
}

namespace features {

class EquipmentView;

// One previewed relic: an example piece in an item cell with the tier range
// its rule can roll, and the value range of its relic skill over it.
class AncientEquipmentPackageItemView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/AncientEquipmentPackageItemView";
    static constexpr const char* kCellTemplatePath = "GUIPrefabs/Equipment/BaseInventoryItem";
    static constexpr const char* kFields[] = {"item_container", "AncientSkillView"};

    platform::engine::ObjectHandle item_container, AncientSkillView;
    dungeon::ControlLinks links;

    void Show(const userdata::EquipmentConfigId& equipmentConfigId,
              const std::optional<config::JsonRandomEquipmentConfig::RandomEquipment>& rule);
    void Hide() { Owner().SetActive(false); }

    // The tiers a rule rolls: its first and last grade, its only grade
    // twice, or 1 to 3 without a rule or grades.
    static void GetMinMaxTier(const std::optional<config::JsonRandomEquipmentConfig::RandomEquipment>& rule,
                              config::EquipmentTier& min, config::EquipmentTier& max);

    static void Link(AncientEquipmentPackageItemView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;

    EquipmentView* equipmentView = nullptr;
};

// One random reward of the relic package, by its card's icon and name.
class AncientEquipmentPackageRandomItem final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/AncientEquipmentPackageRandomItem";
    static constexpr const char* kFields[] = {"lb_name", "sp_icon"};
    // The icon fits in a box of this size.
    static constexpr float kIconBox = 75.0f;

    platform::engine::ObjectHandle lb_name, sp_icon;
    dungeon::ControlLinks links;

    void Show(const userdata::ItemInfo& itemInfo);
    void Hide() { Owner().SetActive(false); }

    static void Link(AncientEquipmentPackageRandomItem& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override { links.Resolve(Owner()); }
};

// The relic preview of the relic package: its rewards from the third on
// are its random relics; two of them get an example piece (of different
// looks), which the purchase then grants, and each gets its random row.
class AncientEquipmentPackageItemContainer final : public platform::inject::View {
public:
    static constexpr const char* kFields[] = {"table", "table_random"};
    // The first two rewards (its resources) are not previewed.
    static constexpr std::size_t kFirstPreviewedReward = 2;
    static constexpr std::size_t kPreviews = 2;

    platform::engine::ObjectHandle table, table_random;
    dungeon::ControlLinks links;

    void Show(const std::vector<userdata::ItemInfo>& rewardInfos);
    // The looks of the pieces shown, in order.
    const std::vector<int32_t>& PreviewedLooks() const { return previewedLooks; }
    const std::vector<AncientEquipmentPackageItemView*>& ItemViews() const { return itemViews; }
    const std::vector<AncientEquipmentPackageRandomItem*>& RandomItems() const { return randomItems; }
    void UseRolls(OneProductPreviewRolls replacement) { rolls = std::move(replacement); }

    static void Link(AncientEquipmentPackageItemContainer& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;

    OneProductPreviewRolls rolls;
    std::vector<AncientEquipmentPackageItemView*> itemViews;
    std::vector<AncientEquipmentPackageRandomItem*> randomItems;
    std::vector<int32_t> previewedLooks;
};

}  // namespace features
