#include "features/tutorial/groups/TutorialGroups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/Service.h"
#include "dungeon/ports/RunningTutorial.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/inject/InjectionBinder.h"

namespace GAME_FILE_LOCAL {

// The application's bindings and the manager set-up both ask for the
// manager, in either order: there is one, registered once, behind the port.
TEST(TutorialManagerOfProcessTest, TheBindingsAndTheSetUpShareOneManager) {
    core::Service::Unset<features::TutorialManager>();
    platform::inject::InjectionBinder binder;
    features::BindTutorialManager(binder);
    const auto registered = core::Service::Get<features::TutorialManager>();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(features::TutorialManagerOfProcess(), registered);
    EXPECT_EQ(binder.Get<dungeon::TutorialManager>().get(), registered.get());
    // The popups' back key asks the same manager which lesson runs.
    EXPECT_EQ(binder.TryGet<dungeon::RunningTutorial>().get(), static_cast<dungeon::RunningTutorial*>(registered.get()));
    // Bound again, the port keeps answering the same manager.
    features::BindTutorialManager(binder);
    EXPECT_EQ(binder.Get<dungeon::TutorialManager>().get(), registered.get());
    EXPECT_EQ(binder.TryGet<dungeon::RunningTutorial>().get(), static_cast<dungeon::RunningTutorial*>(registered.get()));
    // Made disabled.
    EXPECT_FALSE(registered->Enable());
    core::Service::Unset<features::TutorialManager>();
}

// A hero meets every lesson: the first battle's, the menu lessons and the
// tower's and the raid's hints.
TEST(TutorialManagerOfProcessTest, OffersEveryLesson) {
    core::Service::Unset<features::TutorialManager>();
    const auto manager = features::TutorialManagerOfProcess();
    for (const int32_t lesson : {0, 101, 102, 103, 2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(manager->GetGroupClasses().Contains(features::TutorialManager::GetGroupClassName(lesson)))
            << "group " << lesson;
    core::Service::Unset<features::TutorialManager>();
}

}  // namespace GAME_FILE_LOCAL
