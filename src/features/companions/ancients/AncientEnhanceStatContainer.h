#pragma once

#include <optional>
#include <vector>

#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/heroes/AdvancedSkillStats.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/companions/ancients/AncientMediator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// One stat of the relic's skill: its name, its value now and its value with
// the chosen materials, the latter green when the level rises.
class AncientEnhanceStatRow final : public platform::engine::Component {
public:
    static constexpr const char* kUpColor = "[A2CB27FF]";
    static constexpr const char* kSameColor = "[E3DBB4FF]";

    platform::engine::ObjectHandle lbDesc, lbBefore, lbAfter;
    dungeon::ControlLinks links;

    void Show(const config::SkillExtraStatConfig& settings, double before, double after, bool isUp);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The relic skill's stats that move with its enhanced level, before and
// after the chosen materials.
class AncientEnhanceStatContainer final : public platform::inject::View {
public:
    struct StatContainer {
        config::SkillExtraStatType type;
        double statBefore;
        double statAfter;
        bool isUp;
    };

    void Show(const userdata::EquipmentCollectData& piece);
    void UpdateData();
    void OnAddMaterial() { UpdateData(); }
    void OnRemoveMaterial() { UpdateData(); }
    // The rows of the skill row between two enhanced levels: the power when
    // it scales, each extra stat whose ends differ, the cooldown (whole
    // seconds) when it falls.
    static std::vector<StatContainer> Generate(const config::AncientEquipmentConfig::AncientActiveSkillStat& row,
                                               int32_t cur, int32_t next);
    const std::vector<AncientEnhanceStatRow*>& Rows() const { return statRows; }

protected:
    void OnViewAwake() override;

private:
    std::vector<AncientEnhanceStatRow*> statRows;
    std::optional<userdata::EquipmentCollectData> equipmentCollectData;
};

class AncientEnhanceStatContainerMediator final : public AncientMediator<AncientEnhanceStatContainer> {
protected:
    void Follow(const platform::inject::InjectionBinder& signals, AncientEnhanceStatContainer& view) override;
};

void RegisterAncientEnhanceStatComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
