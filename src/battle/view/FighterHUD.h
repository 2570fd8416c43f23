#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/HUDConfig.h"

namespace platform::engine {
class SceneObject;
}

namespace battle {

struct ChangeHpParameter;

// What a fighter's HUD on screen does when the battle tells it something.
// The battle owns one per fighter through its HUDMediatorComponent; the
// dungeon's interface draws it.
class FighterHUD {
public:
    virtual ~FighterHUD() = default;

    // The point the HUD follows (a head pivot); none stops it following.
    virtual void Follow(platform::engine::SceneObject* target) = 0;
    virtual void ChangeHp(const ChangeHpParameter& param) = 0;
    virtual void UpdateHpBar(float curHp, float maxHp) = 0;
    virtual void ShowEffectText(const std::string& text, const HUDTextInfo& style) = 0;
    virtual void SetIsAlly(bool value) = 0;
    virtual void SetDisplayHp(bool value) = 0;
    virtual void ForceAlwaysVisible() = 0;
    virtual void DisplayName(const std::string& name) = 0;
    // Shows the objects in a bubble over the head with the caption; the
    // bubble takes them and destroys them when it empties.
    virtual void AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects, const std::string& text) = 0;
    // Gives the HUD's objects back; nothing is shown afterwards.
    virtual void Remove() = 0;
};

// Builds fighters' HUDs; the battle finds it on its blackboard under
// DungeonBlackBoardName::FIGHTER_HUD when the interface is set up.
class FighterHUDFactory {
public:
    virtual ~FighterHUDFactory() = default;
    virtual std::unique_ptr<FighterHUD> Build(float maxHealth, float curHealth, platform::engine::SceneObject* pivot,
                                              HpBarType hpBarType, bool isAlly) = 0;
};

}  // namespace battle
