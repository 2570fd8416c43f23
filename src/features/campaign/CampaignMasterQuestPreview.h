#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/liveops/CampaignConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::inject {
class InjectionBinder;
}
namespace ui {
class LoadModelLogic;
}
namespace userdata {
struct PetConfigId;
}

namespace campaign {

class CampaignMasterRewardSelector;

// One master reward in the selector: the pet it may give (rolled anew each
// time it is drawn), its skills, and a choose button while the master
// quests are claimable and not claimed. Choosing asks for confirmation;
// the confirmation claims the quest, which closes every master quest.
class CampaignMasterQuestRewardView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Campaign/CampaignMasterQuestRewardView";

    platform::engine::ObjectHandle lbName, btnChoose, modelRoot;
    std::vector<platform::engine::ObjectHandle> lbSkillNames;
    dungeon::ControlLinks links;
    float unitGap = 220.0f;
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show(const config::CampaignQuestItem& quest, int32_t index, float centerIndex);
    void Hide();
    void Choose();
    void Confirm();
    // Where the model stands beside the others: (index - centre) x gap.
    float ModelOffsetX() const { return (static_cast<float>(index) - centerIndex) * unitGap; }
    const config::CampaignQuestItem* Quest() const { return quest; }
    // The distinct skill groups' names of the pet shown, in order.
    const std::vector<std::string>& SkillNames() const { return skillNames; }

private:
    void Awake() override;

    const config::CampaignQuestItem* quest = nullptr;
    int32_t index = 0;
    float centerIndex = 0.0f;
    std::vector<std::string> skillNames;
    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// The master rewards side by side, one view per master quest by order.
class CampaignMasterRewardSelector final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle grid;
    dungeon::ControlLinks links;
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show();
    void Hide();
    const std::vector<CampaignMasterQuestRewardView*>& Views() const { return views; }

private:
    void Awake() override { links.Resolve(Owner()); }

    std::vector<CampaignMasterQuestRewardView*> views;
};

// The master quests' panel of the campaign popup: it cycles through them
// (their progress, a pet their reward may give) every `refreshInterval`
// seconds; its choose button opens the selector of the final reward.
class CampaignMasterQuestPreview final : public platform::engine::Component {
public:
    enum class Mode : int32_t { Preview = 0, Selector = 1 };

    platform::engine::ObjectHandle lbName, lbProgress, progressBar, btnChoose, notiObj, receivedObj, modelRoot, selector;
    dungeon::ControlLinks links;
    float refreshInterval = 3.0f;
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show();
    void Refresh();
    void BackToPreview();
    void Hide();
    void Choose();
    Mode CurrentMode() const { return mode; }
    const config::CampaignQuestItem* CurrentQuest() const { return currentQuest; }
    CampaignMasterRewardSelector* Selector() const;

private:
    void Awake() override;
    void Update(float deltaTime) override;
    void Draw(const config::CampaignQuestItem& quest);

    std::vector<const config::CampaignQuestItem*> quests;
    const config::CampaignQuestItem* currentQuest = nullptr;
    size_t questIndex = 0;
    float interval = -1.0f;
    Mode mode = Mode::Preview;
    std::shared_ptr<ui::LoadModelLogic> modelLogic;
};

// The pet a master reward may give: rolled from the random-pet entry of the
// quest's first reward by the menus' generator; none for another reward.
std::optional<userdata::PetConfigId> RollMasterRewardPet(const platform::inject::InjectionBinder* binder,
                                                          const config::CampaignQuestItem& quest);

}  // namespace campaign
