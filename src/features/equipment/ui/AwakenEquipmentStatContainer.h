#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {


// One stat of the awaken preview: its name, its value now and its value
// after the picked materials, the latter marked when it changes. Sub stats
// carry a bullet.
class AwakenStatRowView final : public platform::engine::Component {
public:
    // The colours of a main and a sub stat, and of an after value that
    // stays or changes.
    static constexpr const char* kMainColor = "FFFFFFFF";
    static constexpr const char* kSubColor = "B8B1A6FF";
    static constexpr const char* kUnchangedColor = "E3DBB4FF";
    static constexpr const char* kChangedColor = "A2CB27FF";
    static constexpr float kMainTitleX = -189.0f;
    static constexpr float kSubTitleX = -175.0f;

    platform::engine::ObjectHandle lb_type, lb_before, lb_after, sp_dot;
    dungeon::ControlLinks links;

    void Show(config::StatType type, float valueBefore, float valueAfter, bool isMain);
    void Hide() { Owner().SetActive(false); }

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// Every stat of the item being awakened, before and after the awaken
// levels the picked materials would add: the awaken bonus is a share of
// the stat's value at enhance level 0, added to its current value.
class AwakenEquipmentStatContainer final : public platform::inject::View {
public:
    struct StatCompare {
        config::StatType type;
        float valueBefore;
        float valueAfter;
    };

    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<const IItem> item);
    void UpdateData();
    // Each stat with its raw value (0 past the raws) times each bonus added.
    static std::vector<StatCompare> Generate(const std::vector<userdata::EquipmentStat>& stats,
                                             const std::vector<userdata::EquipmentStat>& raws, float bonusBefore,
                                             float bonusAfter);
    const std::vector<AwakenStatRowView*>& Rows() const { return awakenStatRowViews; }

protected:
    void OnViewAwake() override;

private:
    std::shared_ptr<const IItem> equipmentCollectData;
    std::vector<AwakenStatRowView*> awakenStatRowViews;
};

// Redraws the preview on each change of the awaken selection.
class AwakenEquipmentStatContainerMediator final : public platform::inject::Mediator<AwakenEquipmentStatContainer> {
public:
    ~AwakenEquipmentStatContainerMediator() override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& injected) override { binder = &injected; }

private:
    const platform::inject::InjectionBinder* binder = nullptr;
    std::vector<std::function<void()>> removals;
};

// The awaken selection's exp of the soul links for the context; none
// without soul links.
std::function<int32_t(int32_t, app::EnhanceItemType)> SoulLinkBonusOf(const platform::inject::InjectionBinder* binder);

void RegisterAwakenEquipmentStatComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
