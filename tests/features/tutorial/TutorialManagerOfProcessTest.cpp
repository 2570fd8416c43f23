#include "features/tutorial/groups/TutorialGroups.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Service.h"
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
    // Bound again, the port keeps answering the same manager.
    features::BindTutorialManager(binder);
    EXPECT_EQ(binder.Get<dungeon::TutorialManager>().get(), registered.get());
    // Made disabled, with the world map's lessons to build; the first
    // battle's is not offered yet, so a new hero's tap goes to the hub.
    EXPECT_FALSE(registered->Enable());
    EXPECT_TRUE(registered->GetGroupClasses().Contains(features::TutorialManager::GetGroupClassName(101)));
    EXPECT_FALSE(registered->GetGroupClasses().Contains(features::TutorialManager::GetGroupClassName(0)));
    core::Service::Unset<features::TutorialManager>();
}

}  // namespace GAME_FILE_LOCAL
