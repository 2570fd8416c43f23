/*
 * Registers objects with core::Service by type, looks them up, replaces them and clears them. The
 * registry is static and shared by the process, so the fixture empties it around each test. An
 * object is filed under the type it was set as, while the error for a second registration names
 * the actual type of the object already there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Service.h"
#include "support/core/Thrown.h"

namespace service_test {

using core::Service;
using test_support::Thrown;
using test_support::ThrownBy;

// The virtual destructor makes the type polymorphic, so the actual class can be found through a
// pointer to the base.
struct UserData {
    virtual ~UserData() = default;
    int level = 1;
};
struct GuestUserData : UserData {};
struct SoundManager {};

class ServiceTest : public ::testing::Test {
protected:
    // Also emptied beforehand, in case code outside this fixture left something registered.
    ServiceTest() { Service::ResetAll(); }
    ~ServiceTest() override { Service::ResetAll(); }
};

TEST_F(ServiceTest, HoldsOneInstancePerType) {
    EXPECT_FALSE(Service::IsSet<UserData>());
    EXPECT_EQ(Service::Get<UserData>(), nullptr);
    const auto user = std::make_shared<UserData>();
    Service::Set(user);
    EXPECT_TRUE(Service::IsSet<UserData>());
    EXPECT_EQ(Service::Get<UserData>(), user);
    // Lookup is by the exact type it was set as.
    EXPECT_FALSE(Service::IsSet<GuestUserData>());
    EXPECT_FALSE(Service::IsSet<SoundManager>());
}

TEST_F(ServiceTest, SettingTwiceNamesTheRegisteredObjectsType) {
    // The explicit type files the guest object under UserData. Without it the guest type would be
    // deduced, and the next Set would not collide.
    Service::Set<UserData>(std::make_shared<GuestUserData>());
    EXPECT_EQ(ThrownBy([] { Service::Set(std::make_shared<UserData>()); }),
              (Thrown{"InvalidOperationError",
                      "An instance of this service class has already been set! service_test::GuestUserData"}));
    Service::Set(std::make_shared<SoundManager>());
    EXPECT_EQ(ThrownBy([] { Service::Set(std::make_shared<SoundManager>()); }),
              (Thrown{"InvalidOperationError",
                      "An instance of this service class has already been set! service_test::SoundManager"}));
}

TEST_F(ServiceTest, UnsetThenSetReplacesAndEarlierHoldersKeepTheirObject) {
    auto first = std::make_shared<UserData>();
    first->level = 3;
    Service::Set(first);
    const auto held = Service::Get<UserData>();
    // Drops the test's own reference, so after the unset only the held pointer keeps the first
    // object alive.
    first.reset();
    Service::Unset<UserData>();
    Service::Unset<UserData>();  // nothing left: no effect
    Service::Set(std::make_shared<UserData>());
    // Level 3 marks the first object and the default 1 its replacement.
    EXPECT_EQ(held->level, 3);
    EXPECT_EQ(Service::Get<UserData>()->level, 1);
}

TEST_F(ServiceTest, ResetAllClearsEveryRegistration) {
    Service::Set(std::make_shared<UserData>());
    Service::Set(std::make_shared<SoundManager>());
    Service::ResetAll();
    EXPECT_FALSE(Service::IsSet<UserData>());
    EXPECT_FALSE(Service::IsSet<SoundManager>());
}

TEST_F(ServiceTest, ANullInstanceIsRefused) {
    EXPECT_EQ(ThrownBy([] { Service::Set(std::shared_ptr<UserData>()); }),
              (Thrown{"NullReferenceError", "instance is null"}));
    // The refused call must not leave the type marked as set.
    EXPECT_FALSE(Service::IsSet<UserData>());
}

}  // namespace service_test
