#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// One mastery of the table: its icon, name, level and the stat that level
// gives; a mastery not yet enabled shows its coming-soon part instead. A tap
// on an enabled mastery tells the table, on another shows "COMING_SOON".
class MasteryItemView final : public platform::engine::Component {
public:
    using ClickListener = std::function<void(const std::shared_ptr<const config::MasteryInfo>&)>;

    platform::engine::ObjectHandle sp_icon, lb_level, lb_statName, lb_statValue, lb_name, icon_notify, wg_info,
        wg_comingSoon, wg_select, btn_select;
    dungeon::ControlLinks links;
    // Where the coming-soon tooltip goes.
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show(std::shared_ptr<const config::MasteryInfo> masteryInfo, userdata::MainCharacterData& mainCharacterData,
              const config::MasteryConfig& masteryConfig);
    void Hide() { Owner().SetActive(false); }
    void AddClickListener(ClickListener listener) { clickListeners.push_back(std::move(listener)); }
    void Click();
    // Whether the item takes taps.
    void EnableBox(bool enable);
    bool Notify() const { return false; }
    const std::shared_ptr<const config::MasteryInfo>& Info() const { return masteryInfo; }

protected:
    void Awake() override;

private:
    std::shared_ptr<const config::MasteryInfo> masteryInfo;
    std::vector<ClickListener> clickListeners;
};

// The eight masteries of a hero with their levels and the hero's total
// mastery level. Choosing a mastery below its highest level asks the screen
// to train it, only while the hero may be edited.
class MasterTableView final : public platform::inject::View {
public:
    static constexpr const char* kItemPath = "GUIPrefabs/Mastery/MasteryItemView";
    static constexpr int kItemCount = 8;
    // The child of an item a tap selects it by.
    static constexpr const char* kSelectButtonName = "Button";

    platform::engine::ObjectHandle table, lb_totalLevel, scrollView;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<userdata::MainCharacterData> mainCharacterData, bool allowEdit);
    void UpdateData();
    void SelectMastery(const std::shared_ptr<const config::MasteryInfo>& masteryInfo);
    void EnableBoxItems(bool enable);
    void Hide() { Owner().SetActive(false); }
    const std::vector<MasteryItemView*>& Items() const { return items; }

protected:
    void OnViewAwake() override;

private:
    std::vector<MasteryItemView*> items;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    bool allowEdit = false;
};

void RegisterMasterTableComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
