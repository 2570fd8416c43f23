#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/WinPlayState.h"
#include "platform/memory/RecycledBlocks.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine
namespace config {
class AbsCharacterGenerateEquipmentLogic;
}
namespace dungeon {
class AbstractInventoryView;
}
namespace userdata {
struct EquipmentConfigId;
struct PetCollectData;
struct PetConfigId;
}  // namespace userdata
namespace userdata::cloud {
class FacebookSocial;
}

namespace app {

// Menu objects the play state only holds for the screens that share them.
class BuyCharacterParameter;
class AbsLoadAssetControlLogic;
class BundlePackageRewardVisualInfo;

// The one in-memory record of the current play: the scene shown, loading,
// pause and tutorial flags, the battle mode and the dungeons entered last,
// the popups and cameras that registered, the "new" badges of obtained
// items, the player's boost-item choices and the shared menu objects.
// Nothing of it is saved. One per process, registered in core::Service and
// never replaced (see PlayState.h); the battle reads it through its port.
class GameStaticData final : public dungeon::GameStaticData, public dungeon::WinPlayState {
public:
    // Where the current configuration registry comes from; none answers null.
    using ConfigManagerSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    GameStaticData();
    ~GameStaticData() override;

    void UseConfigManager(ConfigManagerSource source) { configManagerSource = std::move(source); }

    // The battle's reads and marks.
    std::shared_ptr<config::ConfigManager> GetConfigManager() override;
    std::shared_ptr<dungeon::IBattleModeLogic> GetBattleModeLogic() override { return _battleModeLogic; }
    void SetBattleModeLogic(std::shared_ptr<dungeon::IBattleModeLogic> battleModeLogic) override {
        _battleModeLogic = std::move(battleModeLogic);
    }
    int32_t GetCurrentAdventureDungeonEnter() override { return lastAdventureDungeonId; }
    int32_t GetCurrentBloodyDungeonEnter() override { return lastBloodyDungeonId; }
    bool IsUsedBoostItem(userdata::BoostItemType type, config::BattleMode battleMode) override;
    bool IsInLoadingScene() override { return isInLoadingScene; }
    bool IsPaused() override { return isPaused; }
    void SetPaused(bool paused) override { SetIsPaused(paused); }
    bool HasLoseInDungeon() override { return hasLoseInDungeon; }
    // The marks a win leaves for the menus.
    void SetCollectedSoulFromTombstone(bool collected) override { collectedSoulFromTombstone = collected; }
    bool IsCollectedSoulFromTombstone() override { return collectedSoulFromTombstone; }
    void SetEnableNotiAskForRate(bool enable) override { enableNotiAskForRate = enable; }
    void SetEnableNotiAskForSave(bool enable) override { enableNotiAskForSave = enable; }
    void SetNewFloorUnlock(int32_t floor) override { newFloorUnlock = floor; }
    void SetHasLoseInDungeon(bool lost) override { hasLoseInDungeon = lost; }

    // The table T of the current registry; throws when none has started.
    template <class T>
    std::shared_ptr<const T> GetConfig() {
        const auto configs = GetConfigManager();
        if (!configs) throw std::logic_error("The configuration has not started yet");
        return configs->GetConfig<T>();
    }

    void SetCurrentScene(std::string scene) { currentScene = std::move(scene); }
    const std::optional<std::string>& GetCurrentScene() const { return currentScene; }
    void SetInLoadingScene(bool loading) { isInLoadingScene = loading; }
    void SetIsPaused(bool paused) { isPaused = paused; }
    bool IsInTutorial() const { return isInTutorial; }
    void SetIsInTutorial(bool inTutorial) { isInTutorial = inTutorial; }
    void SetIsFirstTimeLogin(bool firstTime) { isFirstTimeLogin = firstTime; }
    bool IsFirstTimeLogin() const { return isFirstTimeLogin; }
    int32_t BattleCount() const { return battleCount; }
    void SetBattleCount(int32_t count) { battleCount = count; }
    void SetCurrentAdventureDungeon(int32_t dungeonId) { lastAdventureDungeonId = dungeonId; }
    void SetCurrentBloodyDungeon(int32_t dungeonId) { lastBloodyDungeonId = dungeonId; }
    void SetCurrentRaidDungeon(int32_t dungeonId) { lastRaidDungeonId = dungeonId; }
    int32_t GetCurrentRaidDungeon() const { return lastRaidDungeonId; }
    void SetCurrentDailyChallengeDungeon(int32_t dungeonId) { lastDailyChalllengeDungeonId = dungeonId; }
    int32_t GetCurrentDailyChallengeDungeon() const { return lastDailyChalllengeDungeonId; }
    void SetCurrentInventory(std::shared_ptr<dungeon::AbstractInventoryView> view) { abstractInventoryView = std::move(view); }
    const std::shared_ptr<dungeon::AbstractInventoryView>& GetCurrentInventory() const { return abstractInventoryView; }
    void SetEnableCheckLevelUpPackage(bool enable) { enableCheckLevelUpPackage = enable; }
    bool IsEnableCheckLevelUpPackage() const { return enableCheckLevelUpPackage; }
    void SetHasShowSubsciptionPackage(bool shown) { hasShowSubsciptionPackage = shown; }
    bool HasShowSubsciptionPackage() const { return hasShowSubsciptionPackage; }
    bool IsEnableNotiAskForRate() const { return enableNotiAskForRate; }
    bool IsEnableNotiAskForSave() const { return enableNotiAskForSave; }
    void SetCharacterEquipmentGenerateLogic(std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> logic) {
        absCharacterGenerateEquipmentLogic = std::move(logic);
    }
    const std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic>& GetCharacterGenerateEquipmentLogic() const {
        return absCharacterGenerateEquipmentLogic;
    }
    void SetBuyCharacterParameter(std::shared_ptr<BuyCharacterParameter> parameter) {
        buyCharacterParameter = std::move(parameter);
    }
    const std::shared_ptr<BuyCharacterParameter>& GetBuyCharacterParameter() const { return buyCharacterParameter; }
    void SetLoadAssetsControlLogic(std::shared_ptr<AbsLoadAssetControlLogic> logic) {
        loadAssetControlLogic = std::move(logic);
    }
    const std::shared_ptr<AbsLoadAssetControlLogic>& GetLoadAssetControlLogic() const { return loadAssetControlLogic; }
    // The pet whose manager screen is open, as it was when it opened; the
    // screens find the owned pet by its collect id.
    void SelectPet(std::shared_ptr<const userdata::PetCollectData> pet) { petSelected = std::move(pet); }
    const std::shared_ptr<const userdata::PetCollectData>& GetCurrentPetSelected() const { return petSelected; }
    void UnSelectPet() { petSelected.reset(); }

    // Clears the per-run notices, the selected pet, the loss and arena
    // tutorial flags and the battle count; run once the user data is
    // validated at login.
    void Reset();

    // Every popup registers its instance when shown; a second one of a class
    // replaces the first. Null once that popup's object is gone.
    void SetCachePopup(std::type_index type, platform::engine::ObjectHandle instance) override;
    platform::engine::SceneObject* GetCachePopup(std::type_index type) const;
    // Cameras that registered themselves, each once, in order.
    void CacheCamera(platform::engine::Camera* camera);
    void RemoveCacheCamera(platform::engine::Camera* camera);
    const std::vector<platform::engine::Camera*>& GetCameras() const { return cacheCameras; }

    // The "new" badges.
    void ObtainNewEquipment(const userdata::EquipmentConfigId& equipmentConfigId);
    void ObtainNewPet(const userdata::PetConfigId& petConfigId);
    bool HasObtainNewEquipentWithCategory(config::EquipmentCategory category) const;
    void SetHasSeenEquipmentWithCategory(config::EquipmentCategory category);
    void ObtainNewRune(const userdata::Rune& rune);
    bool HasObtainNewRune(userdata::RuneType type) const;
    void SetHasSeenRuneWithType(userdata::RuneType type);
    void ObtainNewCraftingMaterial() { craftingMaterialObtained = true; }
    bool HasObtainNewCraftingMaterial() const { return craftingMaterialObtained; }
    void SetHasSeenCraftingMaterial() { craftingMaterialObtained = false; }
    // The badge category of an equipment type; a type of no category
    // (ANCIENT_2 among them) is UNDIFINED.
    static config::EquipmentCategory CategoryOf(config::EquipmentType type);

    // The social network's service: the one the cloud's sign-in made, given
    // here by the start-up. The first call hands it the six localised texts
    // of its links and messages; every call answers the same one, or none
    // when no cloud is open.
    void UseSocial(std::shared_ptr<userdata::cloud::FacebookSocial> social);
    std::shared_ptr<userdata::cloud::FacebookSocial> InitSocial();

    // The preference key of a boost item's choice; empty for a value outside
    // the four boost items.
    static std::string GetKeyPrefOfBoostItem(userdata::BoostItemType type);
    // Stores the player's choice (nothing for a value outside the four).
    static void SetUseBoostItem(userdata::BoostItemType type, bool isUse);

    // Flags the screens set; read by the menus.
    bool hasStartInit = false;
    bool hasCheckConfig = false;
    bool hasEnterMainScene = false;
    bool enableAutoSave = false;
    bool isAcceptPlayHellMode = false;
    int32_t timeStartPlayCurrentCharacter = 0;
    // Whether the cloud database can be used; none until its start-up
    // command has checked.
    std::optional<bool> cloudAvailable;
    int32_t newFloorUnlock = 0;
    bool isInTutorialArena = false;
    bool isShopBlackFriday = false;
    bool collectedSoulFromTombstone = false;
    std::shared_ptr<BundlePackageRewardVisualInfo> CurrentBundlePackageRewardVisualInfo;

private:
    bool StoredChoice(userdata::BoostItemType type) const;
    bool RaidAllowsHpPotion() const;

    ConfigManagerSource configManagerSource;
    std::optional<std::string> currentScene;
    bool isInLoadingScene = false;
    bool isPaused = false;
    bool isInTutorial = false;
    bool isFirstTimeLogin = false;
    int32_t battleCount = 0;
    std::shared_ptr<userdata::cloud::FacebookSocial> facebookSocial;
    bool socialHasTexts = false;
    std::shared_ptr<dungeon::IBattleModeLogic> _battleModeLogic;
    int32_t lastAdventureDungeonId = -1;
    int32_t lastBloodyDungeonId = -1;
    int32_t lastRaidDungeonId = -1;
    int32_t lastDailyChalllengeDungeonId = -1;
    bool hasLoseInDungeon = false;
    // Filled as each kind of popup first shows, often mid-battle: its nodes
    // take recycled memory.
    std::map<std::type_index, platform::engine::ObjectHandle, std::less<std::type_index>,
             platform::memory::RecyclingAllocator<std::pair<const std::type_index, platform::engine::ObjectHandle>>>
        cachePopup;
    std::vector<platform::engine::Camera*> cacheCameras;
    std::shared_ptr<dungeon::AbstractInventoryView> abstractInventoryView;
    std::map<config::EquipmentCategory, bool> dictCategoryEquipmentObtained;
    std::map<userdata::RuneType, bool> dictCategoryRuneObtained;
    bool craftingMaterialObtained = false;
    bool enableCheckLevelUpPackage = false;
    bool hasShowSubsciptionPackage = false;
    bool enableNotiAskForRate = false;
    bool enableNotiAskForSave = false;
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> absCharacterGenerateEquipmentLogic;
    std::shared_ptr<BuyCharacterParameter> buyCharacterParameter;
    std::shared_ptr<AbsLoadAssetControlLogic> loadAssetControlLogic;
    std::shared_ptr<const userdata::PetCollectData> petSelected;
};

}  // namespace app
