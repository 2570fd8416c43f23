/*
 * Works the reminder panel of the shipped developer scene and checks which source of times the
 * notification scheduler uses and what it then schedules. A test types into the panel's one field
 * and presses a button, which applies the text to the test source, switches the source or steps
 * the number. The panel reaches the scheduler and the test source through their global instances,
 * so these are set before the scene is loaded and cleared after it is destroyed. The clock stands
 * still, which makes the due times exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "features/devtools/scenes/DevToolComponents.h"
#include "features/notification/Notification.h"
#include "features/notification/TestInfo.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiEventSystem.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";
// Serves both as the device's clock and as the current time typed into the panel, so due times can
// be checked as plain offsets from it.
constexpr int64_t kFixedNow = 1'780'000'000;  // seconds

// The game's own source: every counter full, no next day to wait for.
struct FullGame final : features::Notification::Info {
    // The zeros are never checked; the tests only ask whether this object is the source in use.
    int64_t StaminaIsFullAt() override { return 0; }
    int64_t NextDayAt() override { return 0; }
    int32_t UnspentSkillPoints() override { return 0; }
    int64_t LastTimeNotifyUnspentSkillPoints() override { return 0; }
    void SaveLastTimeNotifyUnspentSkillPoints() override {}
    int64_t VendorShopIsRefreshedAt() override { return 0; }
    int64_t VodPointIsFullAt() override { return 0; }
    void SaveIdCounter(int32_t) override {}
    int64_t CurrentTimeInMillis() override { return 0; }
    void SaveListOfNotificationIds(const std::vector<int32_t>*) override {}
    int64_t DayInMillis() override { return features::Notification::kDayInMillis; }
};

// The shipped developer scene with its reminder panel over a scheduler of
// the game's source and the test source a developer build makes.
class TestInfoInputTest : public testing::Test {
protected:
    // The components are registered before LoadScene, which needs them to build the scene's
    // objects. A failed load stops the test here, before anything looks for the panel.
    void SetUp() override {
        atlases.LoadFolder(kContent / "ui" / "atlases");
        platform::camera::RegisterCameraComponents(registry);
        platform::ui::RegisterUiComponents(registry, atlases);
        features::RegisterDevToolComponents(registry);
        scheduler.SetInfo(game);
        // The global is a bare pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture goes away.
        features::Notification::instance = &scheduler;
        features::TestInfo::instance = std::make_shared<features::TestInfo>();
        const auto loaded = scenes.LoadScene("DevScene");
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        scene.Update(0.02f);
    }
    void TearDown() override {
        // Walking the roots by index relies on Destroy leaving the list as it is until
        // FlushDestroyed. The globals are cleared only after that, so they are still set while the
        // objects go.
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        features::Notification::instance = nullptr;
        features::TestInfo::instance = nullptr;
    }
    platform::ui::InputField& Field() {
        return *platform::ui::FindByPath(scene, "UI_Camera/DevScene/Reminders/Field")->GetComponent<platform::ui::InputField>();
    }
    // The assertion leaves only this helper when a button is missing; the calling test is marked
    // as failed but runs on.
    void Press(const std::string& button) {
        platform::engine::SceneObject* found = platform::ui::FindByPath(scene, "UI_Camera/DevScene/Reminders/" + button);
        ASSERT_NE(found, nullptr) << button;
        found->GetComponent<platform::ui::Button>()->OnUiClick();
    }
    void Enter(const std::string& typed, const std::string& button) {
        Field().SetValue(typed);
        Press(button);
    }

    // Members are built in this order, and it matters: assets takes the queue, the scene takes the
    // registry, scenes takes both scene and assets, and the scheduler takes the device.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneManager scenes{scene, assets};
    // The clock answers in milliseconds, hence the factor of 1000 on the fixed seconds.
    std::shared_ptr<platform::notify::LocalNotifications> device =
        std::make_shared<platform::notify::LocalNotifications>(nullptr, [] { return kFixedNow * 1000; });
    std::shared_ptr<FullGame> game = std::make_shared<FullGame>();
    features::DefaultNotification scheduler{device};
};

// The typed numbers set the test source; a text that is no number changes
// nothing. With the test source in use the schedule falls when it says,
// and the game's source comes back on asking.
TEST_F(TestInfoInputTest, TheTypedMomentsScheduleTheRemindersOnTheTestSource) {
    EXPECT_EQ(Field().Value(), "0");
    Enter("120", "Stamina");
    Enter("600", "Vendor");
    Enter("soon", "Vod");
    Enter("3", "UnspentSp");
    Enter("0", "NextDay");
    // The time is typed in seconds, but the source reports it in milliseconds, as the check below
    // shows.
    Enter(std::to_string(kFixedNow), "CurrentTime");
    features::TestInfo& info = *features::TestInfo::instance;
    EXPECT_EQ(info.staminaInSeconds, 120);
    EXPECT_EQ(info.vendorInSeconds, 600);
    EXPECT_EQ(info.vodInSeconds, 0) << "not a number";
    EXPECT_TRUE(info.fixedCurrentTime);
    EXPECT_EQ(info.CurrentTimeInMillis(), kFixedNow * 1000);

    Press("UseTestInfo");
    EXPECT_EQ(scheduler.GetInfo(), features::TestInfo::instance);
    // End is what fills the device's pending list; until then the typed values only sit in the
    // test source.
    scheduler.End();
    std::vector<std::pair<std::string, int64_t>> due;
    // Turns each due time into seconds from the fixed now, so a stamina reminder typed as 120
    // reads 120 again.
    for (const auto& reminder : device->Pending()) due.emplace_back(reminder.title, reminder.dueAtMs / 1000 - kFixedNow);
    // The list is in the order of scheduling, not of due time: 86400, one day, stands before 600.
    // The three unspent points bring the one-day reminder, and Vod, still at 0, brings none.
    const std::vector<std::pair<std::string, int64_t>> expected{
        {"NOTIFICATION__CORE_LOOP__FULL_STAMINA_TITLE", 120},
        {"NOTIFICATION__CORE_LOOP__UNUSED_SKILL_POINTS_TITLE", 86400},
        {"NOTIFICATION__SHOP_AND_IAP__REFRESHED_VENDOR_SHOP_TITLE", 600}};
    EXPECT_EQ(due, expected);

    Press("ReleaseTime");
    EXPECT_FALSE(info.fixedCurrentTime);
    Press("UseDefaultInfo");
    EXPECT_EQ(scheduler.GetInfo(), game);
}

// The choice holds for a scheduler made after it (the game's start-up after
// the developer scene), which goes back to its own source on asking.
TEST_F(TestInfoInputTest, ASchedulerMadeLaterTakesTheChoice) {
    Press("UseTestInfo");
    features::DefaultNotification later{device};
    const auto own = std::make_shared<FullGame>();
    // The later scheduler gets its own source before the choice is applied, so there is something
    // to go back to.
    later.SetInfo(own);
    // The panel's buttons act on the global scheduler, so it must point to the later one for the
    // last press to reach it.
    features::Notification::instance = &later;
    features::TestInfo::instance->ApplyTo(later);
    EXPECT_EQ(later.GetInfo(), features::TestInfo::instance);
    Press("UseDefaultInfo");
    EXPECT_EQ(later.GetInfo(), own);
}

// The steps move the field's number by 5 either way and leave other text.
TEST_F(TestInfoInputTest, TheStepsMoveTheNumberByFive) {
    struct Case {
        const char* typed;
        const char* button;
        const char* shown;
    };
    // The second case shows there is no floor at zero: 3 less 5 is -2. Text that is no number, the
    // empty one included, stays as typed.
    const Case cases[] = {
        {"10", "Increase", "15"}, {"3", "Decrease", "-2"}, {"x", "Increase", "x"}, {"", "Decrease", ""},
    };
    for (const Case& c : cases) {
        Enter(c.typed, c.button);
        EXPECT_EQ(Field().Value(), c.shown) << c.typed << " " << c.button;
    }
}

}  // namespace GAME_FILE_LOCAL
