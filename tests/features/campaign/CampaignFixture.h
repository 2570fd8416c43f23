/*
 * Builds a small campaign world for tests: a JSON table, a player record, a manual clock and the
 * logic that counts quest progress. Updates reach the logic in two ways: a test calls it directly,
 * or a listener dispatches on the signal, and the second way also leaves a copy for the test to
 * inspect. The logic writes into the same record that the progress helper reads. Master quests 901
 * and 902 have the same day and property string, so one update makes both claimable. The feature
 * context is installed globally for the lifetime of a world.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/liveops/CampaignConfig.h"
#include "features/campaign/CampaignLogic.h"
#include "features/campaign/CampaignSignals.h"
#include "features/campaign/CampaignUtils.h"
#include "helpers/FeatureUnlockContext.h"
#include "helpers/FeatureUtils.h"
#include "support/config/ManualClockScope.h"
#include "userdata/records/QuestRecords.h"

namespace campaign_test {

// A three-day campaign. Day 1: a check-in (counted from the creation day)
// and node 1-3 on NORMAL; day 2: level 5 and tower floor 5; day 3: two
// claims, GOLD THREE in the arena and 30 stars. One master quest needs
// three claims.
inline const char* const kCampaignTable = R"({
  "constants": {"0": {"durationByDay": 3}},
  "masterQuests": {
    "901": {"id": 901, "day": 3, "order": 1, "enable": true, "icon": "icon_campaign_master",
            "localizationName": "M1", "localizationDesc": "M1_DESC", "properties": ["g=10 c= gt=3 i=0 t=campaign"],
            "rewardType": ["RandomPet"], "rewardValue": [1], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "902": {"id": 902, "day": 3, "order": 2, "enable": true, "icon": "icon_campaign_master",
            "localizationName": "M2", "localizationDesc": "M2_DESC", "properties": ["g=10 c= gt=3 i=0 t=campaign"],
            "rewardType": ["RandomPet"], "rewardValue": [2], "rewardQuantity": [1], "offset": [0, 0], "scale": 1}
  },
  "quests": {
    "101": {"id": 101, "day": 1, "order": 1, "enable": true, "icon": "i", "localizationName": "Q101",
            "localizationDesc": "", "properties": ["g=0 c= gt=1 i=1 t=campaign"],
            "rewardType": ["Soul"], "rewardValue": [100], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "102": {"id": 102, "day": 1, "order": 2, "enable": true, "icon": "i", "localizationName": "Q102",
            "localizationDesc": "", "properties": ["g=1 c=1;3;NORMAL gt=1 i=0 t=campaign"],
            "rewardType": ["Crystal"], "rewardValue": [5], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "201": {"id": 201, "day": 2, "order": 1, "enable": true, "icon": "i", "localizationName": "Q201",
            "localizationDesc": "", "properties": ["g=7 c= gt=5 i=0 t=campaign"],
            "rewardType": ["Soul"], "rewardValue": [100], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "202": {"id": 202, "day": 2, "order": 2, "enable": true, "icon": "i", "localizationName": "Q202",
            "localizationDesc": "", "properties": ["g=6 c=5 gt=1 i=0 t=campaign"],
            "rewardType": ["Soul"], "rewardValue": [100], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "301": {"id": 301, "day": 3, "order": 3, "enable": true, "icon": "i", "localizationName": "Q301",
            "localizationDesc": "", "properties": ["g=10 c= gt=2 i=0 t=campaign"],
            "rewardType": ["Soul"], "rewardValue": [100], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "302": {"id": 302, "day": 3, "order": 1, "enable": true, "icon": "i", "localizationName": "Q302",
            "localizationDesc": "", "properties": ["g=5 c=GOLD;THREE gt=1 i=0 t=campaign"],
            "rewardType": ["Soul"], "rewardValue": [100], "rewardQuantity": [1], "offset": [0, 0], "scale": 1},
    "303": {"id": 303, "day": 3, "order": 2, "enable": false, "icon": "i", "localizationName": "Q303",
            "localizationDesc": "", "properties": ["g=8 c= gt=30 i=0 t=campaign"],
            "rewardType": ["Soul"], "rewardValue": [100], "rewardQuantity": [1], "offset": [0, 0], "scale": 1}
  },
  "metrics": {
    "0": {"id": 0, "propertyGroup": 0, "lifetime": 1}, "1": {"id": 1, "propertyGroup": 1, "lifetime": 1},
    "5": {"id": 5, "propertyGroup": 5, "lifetime": 1}, "6": {"id": 6, "propertyGroup": 6, "lifetime": 1},
    "7": {"id": 7, "propertyGroup": 7, "lifetime": 1}, "8": {"id": 8, "propertyGroup": 8, "lifetime": 1},
    "10": {"id": 10, "propertyGroup": 10, "lifetime": 1}
  }
})";

// Every feature open, at level 10.
class CampaignFeaturesOpen final : public helpers::FeatureUnlockContext {
public:
    // Ignores the feature name, so each feature gets the same enabled row. Its required level of 1
    // is below the hero levels of 10 reported here, so a level check passes too.
    std::optional<helpers::FeatureUnlockRow> FindRow(helpers::FeatureName) const override {
        helpers::FeatureUnlockRow row;
        row.enable = true;
        row.levelRequire = 1;
        return row;
    }
    std::string RemoteText(std::string_view) const override { return {}; }
    int CurrentHeroLevel() const override { return 10; }
    int HighestHeroLevel() const override { return 10; }
    // No node requirement can hold a feature back, whatever node is asked for.
    bool IsNodeCleared(std::string_view) const override { return true; }
    std::string NodeName(std::string_view) const override { return {}; }
};

// A record made at `createdUtc` on the manual clock, the table, and a logic
// over them whose updates go through a signal as the game's do.
struct CampaignWorld {
    explicit CampaignWorld(std::string_view createdUtc = "2026-06-01T09:00:00")
        : clock(createdUtc), table(config_test::LoadTable<config::CampaignConfig>(kCampaignTable)) {
        // Installed before the logic is built, because the logic's enabled check asks
        // FeatureUtils. Only the address is passed, so the context must be released before the
        // features member dies.
        helpers::FeatureUtils::SetContext(&features);
        record = std::make_unique<userdata::CampaignData>();
        // The check reads the record and the clock each time it is called. Moving the clock past
        // the end therefore switches it to false without rebuilding the logic.
        logic = std::make_unique<campaign::CampaignLogic>(*table, *record, [this] {
            return campaign::CampaignUtils::IsFeatureEnabled() && !campaign::CampaignUtils::IsEventEnd(*record, *table);
        });
        // Capturing this is sound because a world stays where it was built: its unique_ptr members
        // rule out copying, and the declared destructor suppresses the implicit move.
        updates.AddListener([this](campaign::UpdateCampaignQuestParameters update) {
            // Stored before it is applied, so an update counts as sent even if the logic then
            // ignores it.
            sent.push_back(update);
            logic->UpdateMetric(update.metricId, update.value, update.cookies);
        });
    }
    // The body of a destructor runs before the members are destroyed, so the features object still
    // exists when it is released.
    ~CampaignWorld() { helpers::FeatureUtils::ReleaseContext(&features); }

    // Looks among the daily quests first, then the master quests, with the id as a text key: 901
    // misses the first map and is found in the second. The id must be in one of them, since the
    // result is dereferenced.
    const config::CampaignQuestItem& Quest(int32_t id) const {
        const config::CampaignQuestItem* quest = table->quests.Find(std::to_string(id));
        if (quest == nullptr) quest = table->masterQuests.Find(std::to_string(id));
        return *quest;
    }
    int32_t Progress(int32_t id) const { return campaign::CampaignUtils::GetQuestProgress(Quest(id), *record); }

    // Declared first so that it is set before anything else is built and restored last. The record
    // takes its creation time from it.
    test_support::ManualClockScope clock;
    CampaignFeaturesOpen features;
    std::shared_ptr<config::CampaignConfig> table;
    std::unique_ptr<userdata::CampaignData> record;
    std::unique_ptr<campaign::CampaignLogic> logic;
    campaign::UpdateCampaignQuestSignal updates;
    // Holds what came through the signal, in order. Direct calls to UpdateMetric don't appear
    // here, so its size tells how often a listener spoke.
    std::vector<campaign::UpdateCampaignQuestParameters> sent;
};

}  // namespace campaign_test
