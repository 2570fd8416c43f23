#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/notices/AbsPopupNotify.h"
#include "ui/notices/PopupNotifyManager.h"

namespace ui {

class RatingDataManager;

// Asks a hero still named "Guest" (exactly) for a name on every main-scene
// entry, tutorial or not; the chosen name goes to ChangeDisplayNameSignal.
class ChangeDisplayNameNotify final : public AbsPopupNotify {
public:
    static constexpr const char* kGuestName = "Guest";

    explicit ChangeDisplayNameNotify(NoticeSources sources) : sources(std::move(sources)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main"}; }
    void OnShow() override {}
    bool IsByPassCheckTutorial() const override { return true; }

private:
    NoticeSources sources;
};

// Whole seconds in the minutes, the fraction cut off (the prompts' times).
int32_t ConvertToSecond(double minutes);

// The rate-the-game prompt after an adventure node of the prompt's list,
// while the account has not rated, has closed it fewer times than the
// list's maximum and was not asked at that node; counted as a closing when
// it applies, even if the sequence ends before it shows. It asks only once
// per play state's go-ahead, which it spends when asked.
class AskForRateNotify final : public AbsPopupNotify {
public:
    AskForRateNotify(NoticeSources sources, std::shared_ptr<RatingDataManager> rating)
        : sources(std::move(sources)), rating(std::move(rating)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main", "worldMap", "dungeonWin"}; }
    void OnShow() override {}

private:
    NoticeSources sources;
    std::shared_ptr<RatingDataManager> rating;
};

// The save-your-progress prompt once the current hero has been played for
// the table's session time and its cooldown has passed since the last
// showing, on the play state's go-ahead, which it spends when asked.
class AskForSaveNotify final : public AbsPopupNotify {
public:
    explicit AskForSaveNotify(NoticeSources sources) : sources(std::move(sources)) {}

    void Process(std::function<void()> onContinue, std::function<void()> onBreak) override;
    bool IsNotify(const std::string& sceneName) override;
    std::vector<std::string> SceneActive() const override { return {"Main", "worldMap"}; }
    void OnShow() override {}

private:
    NoticeSources sources;
};

}  // namespace ui
