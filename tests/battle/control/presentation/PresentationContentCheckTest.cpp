/*
 * Holds the presentation asset check to two promises: the shipped content gives no findings, and
 * one broken timing or sound gives a finding that names its model and entry. The table test takes
 * a content copy, lets the case edit a model's JSON or remove a sound file, runs the check over
 * that copy and compares what comes back. The expected texts carry list indices, so the cases
 * depend on the order of entries in the shipped models.
 */
#include "battle/control/presentation/PresentationContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"
#include "support/config/FighterModelJson.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using test_support::ComponentOf;
using test_support::ContentCopy;
using test_support::ModelFile;

// The "Run" entries of a model's state sounds, in list order.
Json& StateSounds(Json& model) { return ComponentOf(model, "SoundEffectFollowCharacterState")["soundEffectConfigs"]; }

// Keeps the first "Run" entries up to the given number and erases the later ones in place, leaving
// entries of other states alone. The index moves on only when an entry stays, because erasing
// shifts the next entry into the same slot. With kept at 2, the third "Run" entry raises the
// counter to 3 and goes; with kept at 0, the first one already does.
void KeepRunEntries(Json& model, std::size_t kept) {
    Json& entries = StateSounds(model);
    std::size_t runs = 0;
    for (std::size_t i = 0; i < entries.size();) {
        if (entries[i]["stateName"] == "Run" && ++runs > kept) {
            entries.erase(i);
        } else {
            ++i;
        }
    }
}

TEST(PresentationContentCheckTest, TheShippedFightersTimingsAndSoundsPass) {
    const auto findings =
        test_support::RunAssetCheck(PresentationAssetCheck(test_support::ShippedContentFolder()),
                                    test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(PresentationContentCheckTest, EachBrokenTimingOrSoundIsOneFindingNamingTheEntry) {
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        std::string source;
        std::string message;
        // One broken file can be reported by several models: the removed landing sound gives 5
        // findings, and the loop then looks closely at the first of them only.
        std::size_t count = 1;
    };
    const Case cases[] = {
        {"a slow motion that stops time",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("2_1"), [](Json& model) {
                 ComponentOf(model, "EffectFollowAnimationConfig")["cameraAnimationConfigs"][1]["slowMotionConfigs"] =
                     Json::array({{{"frame", 0}, {"timeScale", 0.0}, {"scaleDuration", 1.0}}});
             });
         },
         "templates/Characters/Group_2/1/2_1_Prefab",
         "EffectFollowAnimationConfig.cameraAnimationConfigs[1].slowMotionConfigs[0]: timeScale 0 is not above 0"},
        {"a slow motion below zero",
         [](ContentCopy& copy) {
             // A negative scale is tried as well as zero, so a check that only compared with 0 for
             // equality would fail here.
             copy.EditJson(ModelFile("4_1"), [](Json& model) {
                 ComponentOf(model, "EffectFollowAnimationConfig")["cameraAnimationConfigs"][0]["slowMotionConfigs"] =
                     Json::array({{{"frame", 0}, {"timeScale", -0.5}, {"scaleDuration", 1.0}}});
             });
         },
         "templates/Characters/Group_4/1/4_1_Prefab",
         "cameraAnimationConfigs[0].slowMotionConfigs[0]: timeScale -0.5 is not above 0"},
        {"two footsteps",
         [](ContentCopy& copy) { copy.EditJson(ModelFile("3_1"), [](Json& model) { KeepRunEntries(model, 2); }); },
         "templates/Characters/Group_3/1/3_1_Prefab",
         "SoundEffectFollowCharacterState lists 2 \"Run\" entries; the footstep cycle needs 3"},
        {"no footsteps",
         [](ContentCopy& copy) { copy.EditJson(ModelFile("3_2"), [](Json& model) { KeepRunEntries(model, 0); }); },
         "templates/Characters/Group_3/2/3_2_Prefab",
         "SoundEffectFollowCharacterState lists 0 \"Run\" entries; the footstep cycle needs 3"},
        {"footsteps with no time between them",
         [](ContentCopy& copy) {
             // The edit goes to list entry 0, so the case relies on model 1_1 having there the
             // "Run" entry whose interval is checked.
             copy.EditJson(ModelFile("1_1"), [](Json& model) { StateSounds(model)[0]["intervalInFrames"] = 0; });
         },
         "templates/Characters/Group_1/1/1_1_Prefab",
         "the first \"Run\" entry's intervalInFrames 0 is not above 0"},
        {"a state sound without its file",
         [](ContentCopy& copy) { copy.Remove("audio/Fighter/landing.tone.json"); },
         "templates/Characters/Group_1/1/1_1_Prefab",
         "SoundEffectFollowCharacterState.soundEffectConfigs[5]: no sound file for 'Sound/Fighter/landing'",
         // Every hero lands with it.
         5},
        {"an animation sound without its file",
         [](ContentCopy& copy) {
             // Here the model changes and the files stay: the new entry names a sound that has no
             // file.
             copy.EditJson(ModelFile("1_1"), [](Json& model) {
                 ComponentOf(model, "EffectFollowAnimationConfig")["animationConfigs"][0]["soundConfigs"] =
                     Json::array({{{"sfxPath", "Sound/Fighter/trumpet"}}});
             });
         },
         "templates/Characters/Group_1/1/1_1_Prefab",
         "EffectFollowAnimationConfig.animationConfigs[0].soundConfigs[0]: no sound file for 'Sound/Fighter/trumpet'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one case's damage out of the next one's count.
        ContentCopy copy;
        c.breakIt(copy);
        const auto findings = test_support::RunAssetCheck(PresentationAssetCheck(copy.WholeFolder()), copy.Source());
        // The count must stop the test on failure, since the lines below read the first finding
        // and an empty list has none.
        ASSERT_EQ(findings.size(), c.count) << test_support::DescribeFindings(findings);
        EXPECT_EQ(findings[0].source, c.source) << test_support::DescribeFindings(findings);
        // A case may give just a part of the message, as the -0.5 case does by leaving out the
        // component's name, so the text is searched for and not compared whole.
        EXPECT_NE(findings[0].message.find(c.message), std::string::npos) << findings[0].message;
        EXPECT_FALSE(findings[0].warning);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
