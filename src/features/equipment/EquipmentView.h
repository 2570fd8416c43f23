#pragma once

#include <memory>
#include <vector>

#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class AwakenLevelView;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct EquipmentCollectData;
class MainCharacterData;
}  // namespace userdata

namespace features {

class IItem;

// A picture of one item (an equipment piece or a pet) made from the generic
// item template: name, levels, rarity, icon, lock, runes and skill icons and
// the awaken badge. The awaken screen, the pet panel and the relic screens
// show items with it.
class EquipmentView : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, wg_tier,
        table_rune, icon_lock, wg_inUse;
    std::vector<platform::engine::ObjectHandle> skillIcon{3};
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<EquipmentView>>& WidgetBindings();
    // Maps an instance of the generic item template to this picture and
    // gives it its badge from the binder's templates.
    static EquipmentView& Make(const platform::inject::InjectionBinder* binder, platform::engine::SceneObject& item);

    // Keeps the item and shows it for the hero with the tables given: a pet
    // or a piece; any other kind only activates the picture.
    virtual void Show(std::shared_ptr<const IItem> item, userdata::MainCharacterData* hero,
                      config::ConfigManager* configs);
    void SetActiveWgInUse(bool active);
    void Hide();

    const std::shared_ptr<const IItem>& Item() const { return iItem; }

protected:
    std::shared_ptr<const IItem> iItem;
};

// A read-only picture of one equipment piece (the rune forge's panels).
class EquipmentCardInfo final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_leftTop, lb_rightTop, lb_tier, sp_rarity, sp_icon, wg_tier;
    dungeon::AwakenLevelView* awakenLevelView = nullptr;

    static const std::vector<dungeon::WidgetBinding<EquipmentCardInfo>>& WidgetBindings();
    static EquipmentCardInfo& Make(const platform::inject::InjectionBinder* binder,
                                   platform::engine::SceneObject& item);

    void Show(const userdata::EquipmentCollectData& equipment, const userdata::MainCharacterData* hero,
              config::ConfigManager* configs);
};

}  // namespace features
