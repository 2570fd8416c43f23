/*
 * Answers the play state's questions that need more than a field read: whether a boost item
 * applies in a battle mode, which "new" badges are lit, which popups and cameras are registered,
 * and when the social service gets its texts. Boost choices live in the player preferences, while
 * the rest is held in memory. Badges are lit by the obtain methods and put out by the matching
 * seen methods.
 */
#include "services/state/GameStaticData.h"

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "helpers/PlayerPrefsX.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace app {

using config::EquipmentCategory;
using config::EquipmentType;
using userdata::BoostItemType;
using userdata::RuneType;

// The reward looks exist from construction on. PET has no entry here, and its badge reads as unlit
// until a pet is obtained.
GameStaticData::GameStaticData()
    : CurrentBundlePackageRewardVisualInfo(std::make_shared<BundlePackageRewardVisualInfo>()),
      dictCategoryEquipmentObtained{{EquipmentCategory::WEAPON, false},
                                    {EquipmentCategory::ARMOR, false},
                                    {EquipmentCategory::ACCESSORY, false},
                                    {EquipmentCategory::COSMETIC, false},
                                    {EquipmentCategory::ANCIENT, false}},
      dictCategoryRuneObtained{{RuneType::OFFENSE, false},
                               {RuneType::DEFENSE, false},
                               {RuneType::TACTIC, false},
                               {RuneType::SURVIVAL, false},
                               {RuneType::FORGE, false}} {}

GameStaticData::~GameStaticData() = default;

std::shared_ptr<config::ConfigManager> GameStaticData::GetConfigManager() {
    // The source is asked on each call and nothing is cached, so a replaced registry is seen at
    // once.
    return configManagerSource ? configManagerSource() : nullptr;
}

// Fixed modes ignore the player's stored choice: in DailyChallenge the HP potion answers true and
// AutoTicket false, whatever the preferences hold. Modes without a case use the stored choice.
bool GameStaticData::IsUsedBoostItem(BoostItemType type, config::BattleMode battleMode) {
    const bool hpPotion = type == BoostItemType::HpPotion;
    switch (battleMode) {
        case config::BattleMode::BloodyTower:
        case config::BattleMode::DailyChallenge: return hpPotion;
        case config::BattleMode::Arena: return false;
        // The battle mode logic is consulted for the HP potion alone, since the other items are
        // already refused.
        case config::BattleMode::RaidBoss: return hpPotion && RaidAllowsHpPotion();
        default: return StoredChoice(type);
    }
}

bool GameStaticData::RaidAllowsHpPotion() const {
    // Without a battle mode there is no difficulty to read, so the potion is refused.
    if (!_battleModeLogic) return false;
    const config::ScenarioDifficulty difficulty = _battleModeLogic->CurrentlyEnterDungeonInfo().GetDifficulty();
    return difficulty == config::ScenarioDifficulty::NORMAL || difficulty == config::ScenarioDifficulty::HARD;
}

bool GameStaticData::StoredChoice(BoostItemType type) const {
    const std::string key = GetKeyPrefOfBoostItem(type);
    if (key.empty()) return false;
    // The second argument is the answer when nothing is stored: the auto ticket starts off, the
    // other three start on.
    return helpers::PlayerPrefsX::GetBool(key, type != BoostItemType::AutoTicket);
}

std::string GameStaticData::GetKeyPrefOfBoostItem(BoostItemType type) {
    switch (type) {
        case BoostItemType::HpPotion: return std::string(helpers::PlayerPrefsX::USE_HP_POTION);
        case BoostItemType::BonusExpGainTicket: return std::string(helpers::PlayerPrefsX::USE_EXP_TICKET);
        case BoostItemType::BonusSoulGainTicket: return std::string(helpers::PlayerPrefsX::USE_SOUL_TICKET);
        case BoostItemType::AutoTicket: return std::string(helpers::PlayerPrefsX::USE_AUTO_TICKET);
    }
    // Reached by a number cast to the enum that matches no item; both callers treat the empty key
    // as "no preference".
    return {};
}

void GameStaticData::SetUseBoostItem(BoostItemType type, bool isUse) {
    const std::string key = GetKeyPrefOfBoostItem(type);
    if (!key.empty()) helpers::PlayerPrefsX::SetBool(key, isUse);
}

// Scene, dungeon ids, badges, popups and cameras keep their values here; a new field survives a
// login unless it is added.
void GameStaticData::Reset() {
    enableNotiAskForRate = false;
    enableNotiAskForSave = false;
    petSelected.reset();
    hasLoseInDungeon = false;
    isInTutorialArena = false;
    battleCount = 0;
}

void GameStaticData::SetCachePopup(std::type_index type, platform::engine::ObjectHandle instance) {
    cachePopup[type] = std::move(instance);
}

platform::engine::SceneObject* GameStaticData::GetCachePopup(std::type_index type) const {
    const auto found = cachePopup.find(type);
    // An entry stays in the map after its popup is gone, so a found entry can still give null.
    return found == cachePopup.end() ? nullptr : found->second.Get();
}

void GameStaticData::CacheCamera(platform::engine::Camera* camera) {
    // A camera that registers twice keeps its first place in the list.
    if (std::find(cacheCameras.begin(), cacheCameras.end(), camera) == cacheCameras.end()) {
        cacheCameras.push_back(camera);
    }
}

// The list holds plain pointers, so a camera must be removed before it is destroyed; removing an
// unregistered one does nothing.
void GameStaticData::RemoveCacheCamera(platform::engine::Camera* camera) { std::erase(cacheCameras, camera); }

EquipmentCategory GameStaticData::CategoryOf(EquipmentType type) {
    return config::EquipmentTools::GetEquipmentCategory(type);
}

void GameStaticData::ObtainNewEquipment(const userdata::EquipmentConfigId& equipmentConfigId) {
    // One badge serves a whole category, so any new piece lights it for all types in that
    // category.
    dictCategoryEquipmentObtained[CategoryOf(equipmentConfigId.EquipmentType)] = true;
}

void GameStaticData::ObtainNewPet(const userdata::PetConfigId&) {
    dictCategoryEquipmentObtained[EquipmentCategory::PET] = true;
}

bool GameStaticData::HasObtainNewEquipentWithCategory(EquipmentCategory category) const {
    const auto found = dictCategoryEquipmentObtained.find(category);
    // A category without an entry counts as not new, and the lookup adds none, which keeps this
    // method const.
    return found != dictCategoryEquipmentObtained.end() && found->second;
}

void GameStaticData::SetHasSeenEquipmentWithCategory(EquipmentCategory category) {
    dictCategoryEquipmentObtained[category] = false;
}

// A reforge rune also lights the forge marks, which read FORGE.
void GameStaticData::ObtainNewRune(const userdata::Rune& rune) {
    dictCategoryRuneObtained[rune.type] = true;
    if (userdata::RuneTypeExtends::IsReforgeRune(rune.type)) dictCategoryRuneObtained[RuneType::FORGE] = true;
}

bool GameStaticData::HasObtainNewRune(RuneType type) const {
    const auto found = dictCategoryRuneObtained.find(type);
    return found != dictCategoryRuneObtained.end() && found->second;
}

// Clears this type alone: after a reforge rune lights both its own type and FORGE, each must be
// marked seen separately.
void GameStaticData::SetHasSeenRuneWithType(RuneType type) { dictCategoryRuneObtained[type] = false; }

void GameStaticData::UseSocial(std::shared_ptr<userdata::cloud::FacebookSocial> social) {
    facebookSocial = std::move(social);
    // A newly given service has no texts yet, so the next InitSocial call must hand them over.
    socialHasTexts = false;
}

std::shared_ptr<userdata::cloud::FacebookSocial> GameStaticData::InitSocial() {
    // With no service the flag stays false, so one that arrives later still receives its texts.
    // Once handed over, they are not read again until UseSocial is called.
    if (facebookSocial && !socialHasTexts) {
        const auto text = [](std::string_view key) { return av::LocalizationText::GetString(key, true); };
        facebookSocial->UseTexts(userdata::cloud::FacebookSocial::Texts{
            text("FB_LIKE_URL_PROTOCOL"), text("FB_LIKE_URL"), text("FB_GROUP_APP_URL"), text("FB_GROUP_WEB_URL"),
            text("FB_INVITE_MESSAGE"), text("FB_SHARE_URL")});
        socialHasTexts = true;
    }
    return facebookSocial;
}

}  // namespace app
