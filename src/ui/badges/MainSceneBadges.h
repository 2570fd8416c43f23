#pragma once

#include <memory>
#include <optional>

#include "config/enums/EquipmentEnums.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/notices/DailyQuestNotify.h"

namespace app {
class GameStaticData;
}
namespace config {
class ConfigManager;
class DailyQuestConfig;
}  // namespace config
namespace userdata {
class MainCharacterData;
}

namespace ui {

class FeatureUnlocksPort;
class HeroRosterPort;
class LiveEventsPort;
class QuestsPort;

// What the main scene's badges read, taken from the context when a badge is
// made, one port per owner; each read answers "no" when its source is
// missing, and there is no hero unless every owner's port is there.
class BadgeReads {
public:
    explicit BadgeReads(const platform::inject::InjectionBinder* binder);

    userdata::MainCharacterData* Hero() const;
    HeroRosterPort* Roster() const { return roster.get(); }
    FeatureUnlocksPort* Unlocks() const { return unlocks.get(); }
    LiveEventsPort* Events() const { return events.get(); }
    QuestsPort* Quests() const { return quests.get(); }
    config::ConfigManager* Configs() const { return configs.get(); }
    const app::GameStaticData* PlayState() const { return playState.get(); }

private:
    std::shared_ptr<HeroRosterPort> roster;
    std::shared_ptr<FeatureUnlocksPort> unlocks;
    std::shared_ptr<LiveEventsPort> events;
    std::shared_ptr<QuestsPort> quests;
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<const app::GameStaticData> playState;
};

// A badge whose condition reads the hero, the tables and the features.
class MainSceneBadge : public AbsButtonNofity {
protected:
    void OnViewAwake() override;
    // Makes the badge's condition objects, before the first check.
    virtual void MakeConditions() {}

    std::optional<BadgeReads> reads;
};

// The daily quests' condition object over the hero's record and the table.
class DailyQuestCondition {
public:
    void Make(const BadgeReads& reads);
    bool IsNotify() const { return notify && notify->IsNotify(); }

private:
    std::shared_ptr<const config::DailyQuestConfig> table;
    std::optional<DailyQuestNotify> notify;
};

// The quest button: the daily login, a daily quest or an achievement to claim.
class MainSceneBtnQuestNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;

private:
    void MakeConditions() override { notify.Make(*reads); }
    DailyQuestCondition notify;
};

class MainSceneDailyLoginButtonNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

class MainSceneDailyQuestButtonNotify final : public MainSceneBadge {
public:
    bool IsNotify() override { return notify.IsNotify(); }

private:
    void MakeConditions() override { notify.Make(*reads); }
    DailyQuestCondition notify;
};

// New equipment not yet seen in any of weapons, armour, accessories, cosmetics.
class MainSceneButtonEquipmentNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

class EquipmentTabNotify final : public MainSceneBadge {
public:
    config::EquipmentCategory Category = config::EquipmentCategory::WEAPON;
    bool IsNotify() override;
};

// Skill points left in the PVE preset, newly unlocked skills, or the arena's
// skill guide not yet shown.
class MainSceneButtonSkillNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

class SkillPopupTabNotify final : public MainSceneBadge {
public:
    enum class SkillTabType { ActiveSkill = 0, SignatureSkill = 1, PassiveSkill = 2 };
    SkillTabType type = SkillTabType::ActiveSkill;
    bool IsNotify() override;
};

// The vendor has no items, or its cooldown has passed since it last came.
class ShopVendorNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

// A new day since the last free weapon, armour or accessory.
class CardShopNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

class EventPopupNotify final : public MainSceneBadge {
public:
    bool IsNotify() override;
};

// Shows while hero switching is unlocked and some available hero has not
// been created yet (en, worked out when the badge is made). While switching
// is locked the first check is skipped; the marks follow from the first
// enabling.
class MainSceneSwitchCharacterButtonNotify final : public MainSceneBadge {
public:
    bool en = false;
    bool IsNotify() override { return en; }

protected:
    void OnViewAwake() override;
};

// Whether a new day began since the hero's last free weapon, armour or
// accessory.
bool IsFreeCardClaimable(userdata::MainCharacterData& hero);

}  // namespace ui
