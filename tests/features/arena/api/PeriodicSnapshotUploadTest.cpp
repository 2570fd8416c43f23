/*
 * Checks the timing of the automatic snapshot uploads for the arena and the raid by running the
 * same scenarios over both through a table of factories. A fake storage records each upload and
 * answers at once, and simulation time moves only by steps of 20 ms, so 50 steps make one second.
 * The step counts stay a little off each deadline on both sides, so the tests do not hang on the
 * exact step at which an upload fires.
 */
#include "features/arena/api/PeriodicSnapshotUpload.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/AutoSaveArenaCharacterData.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/raidboss/AutoSaveRaidCharacterData.h"
#include "services/clouddata/CloudDataSignals.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// A storage that answers every upload at once, as the test says.
class FakeStorage final : public features::MainCharacterDataStorage {
public:
    bool succeed = true;
    // Addresses and not copies, so a test can tell that the upload passed on the very hero it was
    // given.
    std::vector<const userdata::MainCharacterData*> uploaded;

    void Save(const userdata::MainCharacterData& mcd, SaveCallback callback) override {
        uploaded.push_back(&mcd);
        // The answer comes inside the call, so the uploading code sees its callback run before
        // Save returns.
        callback(succeed, succeed ? "" : "Faulted, exception: no network\n\n");
    }
};

struct Upload {
    const char* name;
    std::function<std::unique_ptr<features::PeriodicSnapshotUpload>(std::shared_ptr<FakeStorage>,
                                                                      std::shared_ptr<features::OnSaveToCloudSuccessSignal>)>
        make;
    // What a success writes to the error log; empty: nothing.
    const char* successLog;
};

const std::vector<Upload>& Uploads() {
    static const std::vector<Upload> uploads = {
        {"arena",
         [](auto storage, auto signal) { return std::make_unique<features::AutoSaveArenaCharacterData>(storage, signal); },
         ""},
        {"raid",
         [](auto storage, auto signal) { return std::make_unique<features::AutoSaveRaidCharacterData>(storage, signal); },
         "AutoSaveRaidCharacterData"},
    };
    return uploads;
}

// Members are built in the order of their declaration, and upload is made from storage and saved,
// so these two must stay above it.
struct Rig {
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    std::shared_ptr<features::OnSaveToCloudSuccessSignal> saved = std::make_shared<features::OnSaveToCloudSuccessSignal>();
    std::unique_ptr<features::PeriodicSnapshotUpload> upload;
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    int successes = 0;

    explicit Rig(const Upload& kind) : upload(kind.make(storage, saved)) {
        // The listener keeps the rig's address, so a rig must stay where it was built.
        saved->AddListener([this] { ++successes; });
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) upload->OnSimTime(20);
    }
};

// Off until a hero is given; then the first upload once one second of
// simulation time has passed and one every period after.
TEST(SnapshotUploads, StartOneSecondAfterTheHeroIsGivenThenFollowThePeriod) {
    for (const Upload& kind : Uploads()) {
        SCOPED_TRACE(kind.name);
        Rig rig(kind);
        rig.upload->UpdateCooldown(2.0f);
        // 100 seconds pass without a hero and are not credited later: the first second is counted
        // from Enable.
        rig.Steps(5000);
        EXPECT_TRUE(rig.storage->uploaded.empty()) << "no hero, no upload";
        rig.upload->Enable(rig.hero);
        // 48 steps are 960 ms and four more make 1040 ms, so the first upload falls between them.
        rig.Steps(48);
        EXPECT_TRUE(rig.storage->uploaded.empty()) << "less than a second";
        rig.Steps(4);
        ASSERT_EQ(rig.storage->uploaded.size(), 1u);
        EXPECT_EQ(rig.storage->uploaded[0], rig.hero.get());
        // The second upload is due two seconds after the first, at about 3000 ms. 147 steps are
        // 2940 ms, and ten more make 3140 ms.
        rig.Steps(95);
        EXPECT_EQ(rig.storage->uploaded.size(), 1u);
        rig.Steps(10);
        EXPECT_EQ(rig.storage->uploaded.size(), 2u);
        EXPECT_EQ(rig.successes, 2);
    }
}

// A failure is dropped quietly and waits a whole period like a success; a
// success tells the resource bar (and, for the raid, the log).
TEST(SnapshotUploads, AFailureIsDroppedAndWaitsAPeriodWhileASuccessIsTold) {
    for (const Upload& kind : Uploads()) {
        SCOPED_TRACE(kind.name);
        test_support::LogCapture log;
        Rig rig(kind);
        rig.upload->UpdateCooldown(1.0f);
        rig.storage->succeed = false;
        rig.upload->Enable(rig.hero);
        rig.Steps(52);
        EXPECT_EQ(rig.storage->uploaded.size(), 1u);
        EXPECT_EQ(rig.successes, 0);
        // With a period of one second the next try is due at about 2000 ms; 97 steps are 1940 ms
        // and 107 are 2140 ms.
        rig.Steps(45);
        EXPECT_EQ(rig.storage->uploaded.size(), 1u) << "no faster retry after a failure";
        rig.storage->succeed = true;
        rig.Steps(10);
        EXPECT_EQ(rig.storage->uploaded.size(), 2u);
        EXPECT_EQ(rig.successes, 1);
        // One upload has failed and one has succeeded by now, so a single entry shows that the
        // failure wrote none under this name.
        if (*kind.successLog != '\0')
            EXPECT_EQ(log.CountErrors(kind.successLog), 1);
        else
            EXPECT_TRUE(log.Errors().empty());
    }
}

TEST(SnapshotUploads, ANegativePeriodStopsThemAfterTheFirstUpload) {
    for (const Upload& kind : Uploads()) {
        SCOPED_TRACE(kind.name);
        Rig rig(kind);
        rig.upload->UpdateCooldown(-1.0f);
        rig.upload->Enable(rig.hero);
        // These steps are 200 seconds. The first upload does not depend on the period, so it is
        // made in spite of the negative value.
        rig.Steps(10000);
        EXPECT_EQ(rig.storage->uploaded.size(), 1u);
    }
}

}  // namespace GAME_FILE_LOCAL
