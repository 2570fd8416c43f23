#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// One rarity on the training bench: the stack of the mastery's rune kind
// with the count chosen. A tap takes one rune back off the bench.
class TrainMasteryMaterialView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_name, lb_quantity, sp_rarity, sp_icon;
    // Where the removal goes.
    const platform::inject::InjectionBinder* signals = nullptr;

    static const std::vector<dungeon::WidgetBinding<TrainMasteryMaterialView>>& WidgetBindings();

    void Show(userdata::RuneRarity runeRarity, int32_t count);
    void Hide() { Owner().SetActive(false); }
    void Remove();
    userdata::RuneRarity Rarity() const { return runeRarity; }

private:
    userdata::RuneType runeType = userdata::RuneType::OFFENSE;
    userdata::RuneRarity runeRarity = userdata::RuneRarity::DAMAGED;
};

// The bench of the mastery being trained: the mastery, the level and
// percent the bench would reach (the main bar without the soul links'
// share, the extra bar with it), the rarities on the bench out of 20, the
// soul price, and the train button.
class TrainMasteryMaterialContainer final : public platform::inject::View {
public:
    static constexpr const char* kCellPath = "GUIPrefabs/Equipment/BaseInventoryItem";
    static constexpr int kCellCount = 6;
    static constexpr int kMaterialLimit = 20;

    platform::engine::ObjectHandle lb_name, sp_icon, lbDesc, lb_lv, lb_percent, ProgressBar, ExtraProgressBar,
        lb_materialCount, lb_price, table_price, btn_train, grid;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<const config::MasteryInfo> masteryInfo);
    void UpdateData();
    void ShowMaterial();
    void Clear();
    void Train();
    const std::vector<TrainMasteryMaterialView*>& Cells() const { return cells; }

protected:
    void OnViewAwake() override;

private:
    std::vector<TrainMasteryMaterialView*> cells;
    std::shared_ptr<const config::MasteryInfo> masteryInfo;
};

// The stat the mastery gives now and the stat it would give once the bench
// is trained.
class TrainMasteryStartContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle statRow;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<const config::MasteryInfo> masteryInfo);
    void UpdateData();

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }

private:
    std::shared_ptr<const config::MasteryInfo> masteryInfo;
};

// The training panel that takes the table's place while a mastery is
// trained; its close returns to the table.
class TrainMasteryContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle materialContainer, startContainer, btn_close;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<const config::MasteryInfo> masteryInfo);
    // The bench changed.
    void AddMaterial() { RefreshMaterials(); }
    void RemoveMaterial() { RefreshMaterials(); }
    void Hide() { Owner().SetActive(false); }

    TrainMasteryMaterialContainer* Materials() const;
    TrainMasteryStartContainer* Stats() const;

protected:
    void OnViewAwake() override;

private:
    void RefreshMaterials();
};

void RegisterTrainMasteryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
