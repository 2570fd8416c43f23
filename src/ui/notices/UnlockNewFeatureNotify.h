#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/liveops/FeatureUnlockConfig.h"
#include "helpers/FeatureName.h"
#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

// Tells of a feature that has just unlocked, on the main scene, the world map
// and the battle's node info, also during a tutorial. It applies while the
// feature is unlocked by the rules and not yet marked unlocked for the hero
// selected at registration; once shown, the hero selected then is marked and
// the account saved at once.
class UnlockNewFeatureNotify final : public AbsPopupNotify {
public:
    UnlockNewFeatureNotify(helpers::FeatureName featureName, config::FeatureUnlockInfo info,
                           userdata::MainCharacterData* mainCharacterData, NoticeSources sources);

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main", "worldMap", "Dungeon"}; }
    void OnShow() override;
    bool IsByPassCheckTutorial() const override { return true; }

    helpers::FeatureName GetFeatureName() const { return _featureName; }

private:
    helpers::FeatureName _featureName;
    config::FeatureUnlockInfo info;
    userdata::MainCharacterData* mainCharacterData;
    NoticeSources sources;
};

}  // namespace ui
