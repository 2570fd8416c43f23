#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ButtonSkillView.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The uses left of an ancient skill in this battle, in bold.
class AncientSkillChargeView final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle container;
    platform::engine::ObjectHandle lbChargeCount;
    // Template paths of the handles above.
    ControlLinks links;

    void UpdateData(int32_t usedCharge, int32_t maxCharge);
    void Hide();

private:
    void Awake() override { links.Resolve(Owner()); }
};

// An ancient skill's button: a skill button that also shows the uses left
// in this battle and locks itself once they are spent.
class ButtonAncientSkillView final : public ButtonSkillView {
public:
    // The object of the uses-left view, or none.
    platform::engine::ObjectHandle ancientCharge;

    void Lock() override;
    void OnSpawnCharacter(core::Entity* hero) override;

protected:
    void Update(float deltaTime) override;

private:
    AncientSkillChargeView* ChargeCountView() const;
    void UpdateCharge();
};

}  // namespace dungeon
