#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
}
namespace platform::ui {
class Widget;
}

namespace features {

class EquipmentView;

// One picked material in the awaken strip, beside the item picture it
// drives. Each later pick is drawn above the earlier ones; a tap gives the
// material back.
class AwakenMaterialView : public platform::engine::Component {
public:
    // The depth between two picks' pictures.
    static constexpr int kDepthStep = 31;

    EquipmentView* picture = nullptr;
    std::function<void(const std::shared_ptr<const IItem>&)> onRemove;

    // Records the picture's widgets with their depths.
    void Init(EquipmentView& shown);
    void Show(std::shared_ptr<const IItem> item, int index, userdata::MainCharacterData* hero,
              config::ConfigManager* configs);
    void Hide();
    void Remove();
    // Shown, holding an item of that collect id.
    bool IsThisMaterial(const IItem& item) const;
    bool IsShown() const { return Owner().ActiveSelf(); }
    const std::shared_ptr<const IItem>& Item() const { return equipmentCollectData; }

private:
    std::shared_ptr<const IItem> equipmentCollectData;
    std::vector<std::pair<platform::ui::Widget*, int>> cache;
};

// The right side of the awaken screen: the item being awakened, the strip
// of up to 20 picked materials, the level they would reach (with and
// without the soul links' bonus), their soul price and the awaken button.
class AwakenMaterialContainer final : public platform::inject::View {
public:
    static constexpr std::size_t kMaterialViews = 20;
    // Where a new pick starts before the strip lays it into its place.
    static constexpr float kArrivalX = 500.0f;

    platform::engine::ObjectHandle mainItemContainer, lb_lv, lb_percent, lb_materialCount, lb_price, lbDesc,
        table_price, ProgressBar, ExtraProgressBar, btn_awaken, grid;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<const IItem> item);
    void Awaken();
    // A pick takes the first hidden picture, drawn above every earlier one.
    void AddMaterial(const std::shared_ptr<const IItem>& item);
    // The strip is redrawn from the selection, in pick order.
    void RemoveMaterial(const std::shared_ptr<const IItem>& item);
    void UpdateData();
    // Hides every material picture.
    void Clear();
    EquipmentView* GetMainEquipmentView() const { return equipmentView; }
    const std::vector<AwakenMaterialView*>& MaterialViews() const { return materialViews; }

protected:
    void OnViewAwake() override;

private:
    void Relayout();

    EquipmentView* equipmentView = nullptr;
    std::vector<AwakenMaterialView*> materialViews;
    std::shared_ptr<const IItem> equipmentCollectData;
};

// Follows the selection's additions and removals.
class AwakenMaterialContainerMediator final : public platform::inject::Mediator<AwakenMaterialContainer> {
public:
    ~AwakenMaterialContainerMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

void RegisterAwakenMaterialComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
