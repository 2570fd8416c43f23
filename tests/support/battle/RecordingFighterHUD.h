/*
 * Turns the calls a battle makes on a fighter's HUD into plain data that a test can inspect.
 * AttachTo creates the log, gives a HUD sharing it to the mediator and returns the log, so the
 * records stay readable after the HUD is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/FighterHUD.h"
#include "battle/view/HUDMediatorComponent.h"

namespace battle::testing {

// A fighter HUD that keeps, in order, what the battle told it.
class RecordingFighterHUD final : public FighterHUD {
public:
    // Each kind of call has its own list, so order is known within a kind but not between kinds.
    struct Log {
        struct EffectText {
            std::string effect;
            HUDTextInfo hudInfo;
        };
        std::vector<ChangeHpParameter> hpChanges;
        // Current health first, maximum second.
        std::vector<std::pair<float, float>> barUpdates;
        std::vector<EffectText> effectTexts;
        std::vector<std::string> names;
        struct HeadBubble {
            // These pointers are not owned; follow them only while the scene objects exist.
            std::vector<platform::engine::SceneObject*> objects;
            std::string text;
        };
        std::vector<HeadBubble> headBubbles;
        bool alwaysVisible = false;
        bool removed = false;
    };

    // The log outlives the HUD, which its mediator owns.
    static std::shared_ptr<Log> AttachTo(HUDMediatorComponent& mediator) {
        auto log = std::make_shared<Log>();
        mediator.Attach(std::make_unique<RecordingFighterHUD>(log));
        // Drops bar updates and names that attaching itself may have logged, so both lists start
        // with what the test causes. The other records are kept.
        log->barUpdates.clear();
        log->names.clear();
        return log;
    }

    explicit RecordingFighterHUD(std::shared_ptr<Log> log) : log(std::move(log)) {}

    void Follow(platform::engine::SceneObject*) override {}
    void ChangeHp(const ChangeHpParameter& param) override { log->hpChanges.push_back(param); }
    void UpdateHpBar(float curHp, float maxHp) override { log->barUpdates.emplace_back(curHp, maxHp); }
    void ShowEffectText(const std::string& text, const HUDTextInfo& style) override {
        log->effectTexts.push_back({text, style});
    }
    // Ignored calls like this one leave no trace in the log.
    void SetIsAlly(bool) override {}
    void SetDisplayHp(bool) override {}
    void ForceAlwaysVisible() override { log->alwaysVisible = true; }
    void DisplayName(const std::string& name) override { log->names.push_back(name); }
    void AddObjectOnHead(const std::vector<platform::engine::SceneObject*>& objects, const std::string& text) override {
        log->headBubbles.push_back({objects, text});
    }
    // Only sets the flag; later calls are still recorded.
    void Remove() override { log->removed = true; }

private:
    std::shared_ptr<Log> log;
};

}  // namespace battle::testing
