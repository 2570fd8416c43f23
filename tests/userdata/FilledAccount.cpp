/*
 * Builds a UserData with entries in its lists and maps and with its optional parts present.
 * FilledAccount makes the heroes one by one through FilledHero, moves them into the account and
 * then fills the account's own records. Small helpers build the nested parts, and several serve
 * more than one place: FilledEquipmentId and FilledPetId feed both the inventory and the shop
 * offer, FilledChallenge both the war and the invasion. Hero records are either built aside and
 * moved in through a setter or filled in place through the reference a getter returns.
 */
#include "FilledAccount.h"

#include <utility>

namespace userdata_test {

using namespace userdata;

namespace {

// The two maps come as separate arguments because their field names differ between ledgers, logAdd
// in one and logAddCrystal in another, while buyItemButNotConsume has the same name in those
// passed here. A filled ledger holds 10 gained and 3 spent.
template <typename Ledger>
void FillLedger(platform::json::OrderedMap<int32_t>& gains, platform::json::OrderedMap<int32_t>& spendings, Ledger& ledger) {
    gains.Set("DungeonEnd", 10);
    spendings.Set("Vendor", 3);
    ledger.buyItemButNotConsume.push_back("Vendor");
}

// One entry goes into each of the four lists, the default-made EquipmentStat included, since an
// empty list would leave the element type unwritten.
EquipmentConfigId FilledEquipmentId() {
    EquipmentConfigId id;
    id.skillId = "1_1_1001";
    id.passiveSkills.push_back(PassiveSkill{"p", 1});
    id.activeSkills.push_back(ActiveSkill{"a", 2});
    id.ancientSkills.push_back(AncientSkill{7001, 1});
    id.Stats.push_back(EquipmentStat{});
    id.visualCategory = "sword";
    return id;
}

PetConfigId FilledPetId() {
    PetConfigId pet;
    pet.mainStat.push_back(PetStat{});
    pet.shareStats.push_back(PetShareStat{});
    pet.bonusStats.push_back(PetStat{});
    return pet;
}

Rune FilledRune() {
    Rune rune;
    FillLedger(rune.RuneLogData.logAdd, rune.RuneLogData.logConsume, rune.RuneLogData);
    return rune;
}

CraftingMaterial FilledMaterial() {
    CraftingMaterial material;
    FillLedger(material.CraftingMaterialLogData.logAdd, material.CraftingMaterialLogData.logConsume,
               material.CraftingMaterialLogData);
    return material;
}

std::unique_ptr<InventoryData> FilledInventory() {
    auto inventory = std::make_unique<InventoryData>();
    EquipmentCollectData piece;
    piece.configId = FilledEquipmentId();
    piece.runeSlots.push_back(RuneSlot{});
    piece.ownerName = "maker";
    inventory->equipmentCollectDatas.Set("1", std::move(piece));
    inventory->memoryShardCollectDatas.Set("7003", MemoryShardCollectData{7, 3});
    PetCollectData pet;
    pet.PetConfigId = FilledPetId();
    // The pet carries its own worn and visible maps, apart from the hero's in FilledHero.
    pet.petEquippedEquipmentData.equippedEquipmentData.Set("WEAPON", -1);
    pet.petEquippedEquipmentData.visualEnableData.Set("WEAPON", true);
    inventory->petCollectDatas.Set("1", std::move(pet));
    inventory->runes.push_back(FilledRune());
    inventory->materials.push_back(FilledMaterial());
    return inventory;
}

// Sets the four owned parts side by side, so one item reaches the equipment, pet, rune and
// material types at once.
std::unique_ptr<ItemInfo> FilledItemInfo() {
    auto item = std::make_unique<ItemInfo>();
    // Members here share their type's name; outside the class the bare name in make_unique still
    // means the type.
    item->EquipmentConfigId = std::make_unique<EquipmentConfigId>(FilledEquipmentId());
    item->PetConfigId = std::make_unique<PetConfigId>(FilledPetId());
    item->Rune = std::make_unique<Rune>(FilledRune());
    item->Material = std::make_unique<CraftingMaterial>(FilledMaterial());
    item->equipmentVisualIdPrefer.push_back(3);
    return item;
}

// Returned by value, so the PVE and PVP presets of a hero are filled separately.
SkillAndEquipmentPresetData FilledPreset() {
    SkillAndEquipmentPresetData preset;
    preset.Init();
    // A reference into preset, so the calls below change the object that is returned.
    SkillEquippedData& loadout = preset.GetSkillEquippedData();
    loadout.EquipSkill(1001, 0);
    // The rune goes on the skill equipped here: both calls name 1001.
    loadout.SetRuneLevel(1001, config::loadout::RuneType::Power, 1);
    loadout.SetSignatureSkillLevel(2001, 1);
    loadout.SetPassiveSkillLevel(3001, 1);
    return preset;
}

DailyChalllengeData FilledChallenge() {
    DailyChalllengeData challenge;
    challenge.progresses.Set("NORMAL", DailyChallengeProgress{});
    return challenge;
}

// Serves a hero's holder and the account's own. Ownership of the sections passes to the holder.
void FillSections(CompressedDataHolder& holder) {
    auto inventory = std::make_unique<CompressedInventoryData>();
    // Both pieces are four characters long, in step with chuckSize.
    inventory->values = {"AAAA", "BBBB"};
    inventory->chuckSize = 4;
    holder.AddCompressedData(std::move(inventory));
    auto presets = std::make_unique<CompressedSkillPresetData>();
    presets->pveValue = "pve";
    presets->pvpValue = "pvp";
    holder.AddCompressedData(std::move(presets));
    auto xmas = std::make_unique<CompressedXmasData>();
    xmas->value = "xmas";
    holder.AddCompressedData(std::move(xmas));
    // Called for what it does to the holder; the result is dropped.
    holder.GetCompressedData(CompressedDataType::Tutorial);
}

std::unique_ptr<MainCharacterData> FilledHero() {
    auto hero = std::make_unique<MainCharacterData>();
    // GetInventoryData answers null until an inventory is set, so this one is built and handed
    // over.
    hero->SetInventoryData(FilledInventory());
    hero->GetFacebookRewardData().facebookIdInvited.push_back("friend");

    auto worn = std::make_unique<CharacterEquippedEquipmentData>();
    worn->equippedEquipmentData.Set("WEAPON", 1);
    worn->visualEnableData.Set("WEAPON", true);
    hero->SetEquipEquipmentData(std::move(worn));
    hero->GetItemLockData().listCollectId.push_back(1);
    hero->GetItemLockData().petCollectId.push_back(1);

    // Skills are listed by number but keyed by text in the maps; 1001, 2001 and 3001 are also the
    // ids in FilledPreset.
    auto skills = std::make_unique<CharacterSkillData>();
    skills->listActiveSkillEquipped.push_back(1001);
    skills->activeSkillRuneData.Set("1001", ActiveSkillRuneData{});
    skills->signatureSkillLevelDatas.Set("2001", SignatureSkillLevelData{});
    skills->passiveSkillLevelDatas.Set("3001", PassiveSkillLevelData{});
    hero->SetSkillData(std::move(skills));

    ShopVendorItemData offer;
    offer.ItemInfo = FilledItemInfo();
    hero->GetShopVendorData().ItemDatas.push_back(std::move(offer));

    DailyLoginData sheet;
    sheet.dayClaimBonusReward.push_back(1);
    sheet.dayClaimReward.push_back(1);
    sheet.rewards.push_back(DailyLoginGift{1, "Crystal", 10, 1});
    // The compacted form sits beside the plain rewards and is filled as well, with the same 10
    // Crystal.
    sheet.compactedData = std::make_unique<CompactedDailyLoginData>();
    sheet.compactedData->rewards.Set("Crystal", 10);
    hero->AddNewDailyLoginData(std::move(sheet));

    hero->GetAchievementData().progresses.push_back(Progress{});
    hero->GetAchievementData().achievementItemDatas.Set("1", AchievementItemData{});
    hero->GetHighestValueData().PutValue(ValueName::Soul, 10);
    hero->GetOldLevelUpPackageBoughtData().levelClaimed.push_back(5);
    hero->GetBloodyTowerProgressData().bloodyTowerFloorDatas.push_back(BloodyTowerFloorData{});
    hero->GetBundlePackageBoughtData().bought.Set("1", 1);
    hero->GetBundlePackageBoughtData().currentBought.Set("1", 1);
    hero->GetOldSubscriptionPackageBoughtData().dayReceived.push_back(1);

    HellModeData& hell = hero->GetHellModeData();
    hell.deathLocations.push_back(DeathLocation{});
    // A null pointer would be written without the record's members, so the optional location is
    // created even though it stays at its defaults.
    hell.lastestRemovedLocation = std::make_unique<DeathLocation>();

    hero->GetTutorialData().listIdsComplete.push_back(1);
    hero->GetTutorialData().listIdsReceivePrepareData.push_back(1);
    DailyQuestData& quests = hero->GetDailyQuestData();
    quests.questIds.push_back(1);
    quests.progresses.push_back(Progress{});
    quests.questStatuses.Set("1", DailyQuestStatus{});

    auto map = std::make_unique<WorldMapData>();
    map->nodeDict.Set("1", NodeProgress{});
    map->starChestOpened.push_back(1);
    hero->SetWorldMapData(std::move(map));

    hero->GetFirstTopUpBoughtData().skuOfProductBought.push_back("sku");
    hero->BoughtNewLevelUpPackage(1);
    // back() is the package bought on the line before; on an empty list it would be undefined.
    hero->GetLevelUpPackageBoughtDatas().back().levelClaimed.push_back(1);
    hero->GetNewSubscriptionPackageBoughtData().dayReceived.push_back(1);
    hero->GetFeatureUnlockedData().UnlockFeature(helpers::FeatureName::Arena);
    hero->GetMasteryData().masteryLevelDatas.push_back(MasteryLevelData{});

    DuelArenaData& arena = hero->GetDuelArenaData();
    arena.todayData.participateRewardClaimed.push_back(1);
    arena.previousRankdata = std::make_unique<RankData>();
    arena.highestRankData = std::make_unique<RankData>();
    arena.PromotionRewardDataDict.Set("1", true);

    hero->SetDeviceId("device");
    FillLedger(hero->GetCrystalLogData().logAddCrystal, hero->GetCrystalLogData().logConsumeCrystal, hero->GetCrystalLogData());
    FillLedger(hero->GetSoulLogData().logAddSoul, hero->GetSoulLogData().logConsumeSoul, hero->GetSoulLogData());

    FirstAnniversaryQuestData& anniversary = hero->GetFirstAnniversaryQuestData();
    anniversary.progresses.push_back(FirstAnniversaryQuestProgress{});
    anniversary.questInfos.push_back(QuestInfo{1, "KILL_MONSTER", 1, 1});
    anniversary.claimQuestLogs.push_back(ClaimQuestLog{});

    RaidData& raid = hero->GetRaidData();
    raid.seasonalPlayedTime.Set("HARD_12", 1);
    raid.entries.Set("Normal", BaseKeyData{});

    CraftingData& crafting = hero->GetCraftingData();
    crafting.items.push_back(CraftItemProgress{});
    crafting.initRewardsClaimed.push_back(0);

    RandomSeedData& seeds = hero->GetRandomSeedData();
    // The element type is spelled out so that the five addresses convert to the shared base
    // pointer. Pointers are used because the loop must fill the stores inside the hero, not
    // copies.
    for (AbsRandomSeedData* store : std::initializer_list<AbsRandomSeedData*>{
             &seeds.craftRandomSeedData, &seeds.shopTreasureRandomSeedData, &seeds.reforgeRandomSeedData,
             &seeds.salvageItemRandomSeedData, &seeds.rewardRandomSeedData}) {
        store->randomSeeds.Set("KEY", {1, 2});
    }

    hero->GetXmasOnlineData().progress.Set("19000", 1);
    hero->GetXmasWarData().claimedMilestones.push_back(1);
    hero->GetXmasWarData().questProgress.Set("1", 1);

    hero->SetPreset(Preset::PVE, FilledPreset());
    hero->SetPreset(Preset::PVP, FilledPreset());
    hero->GetSevenDayCampaignData().progresses.push_back(Progress{});
    hero->GetSevenDayCampaignData().questStatuses.Set("1", CampaignQuestStatus{});
    FillSections(hero->GetCompressedData());

    EventWarData war("war-1");
    war.dailyChalllengeData = FilledChallenge();
    war.rewardData.claimedRewards.push_back(1);
    hero->AddNewEventWarData(std::move(war));
    // The old war record is separate from the one just added; the values 1 and 2 tell the two
    // apart in the output.
    hero->GetOldEventWarData()->rewardData.claimedRewards.push_back(2);

    // Written straight into the maps: IncreaseViewItemCount, for one, would store 2 on a first
    // call.
    hero->purchasedCountData.Set("a", 1);
    hero->itemViewCountData.Set("a", 1);
    hero->tryBattleCount.Set("Adventure", 1);
    hero->clickToObjectInScene.Set("Shop", 1);

    DemonInvasionData& invasion = hero->GetDemonInvasionData();
    invasion.dailyChallengeData = FilledChallenge();
    // Rewards and daily gifts have a free and a demon list, four in total.
    invasion.rewardData.claimedRewardsFree.push_back(1);
    invasion.rewardData.claimedRewardsDemon.push_back(1);
    invasion.dailyGiftData.claimedRewardsFree.push_back(1);
    invasion.dailyGiftData.claimedRewardsDemon.push_back(1);

    hero->GetFlashSaleEventData().itemIds.push_back(1);
    hero->GetFlashSaleEventData().itemHasBought.push_back(1);
    hero->GetShopBlackFridayData().itemsData.push_back(ShopBlackFridayItemData{});
    hero->GetShopBlackFridayData().packsData.push_back(ShopBlackFridayItemData{});
    DoravRequestEventData& request = hero->GetDoravRequestEventData();
    request.questProgresses.push_back(Progress{});
    request.questStatuses.Set("1", DailyQuestStatus{});
    request.packsData.push_back(1);
    hero->GetMoreThanCrystalEventData().rewardClaimed.Set("1", 1);
    hero->GetMoreThanSoulEventData().rewardClaimed.Set("1", 1);
    // Matches the id of the war record added above, so the hero points at a record that exists.
    hero->eventWarLastestId = "war-1";
    hero->cirrusUID = "uid";
    return hero;
}

}  // namespace

// With zero heroes the loop is skipped and the account's own records are still filled. A new hero
// is built per pass because the account takes over its ownership.
std::unique_ptr<UserData> FilledAccount(int heroes) {
    auto account = std::make_unique<UserData>();
    for (int i = 0; i < heroes; ++i) account->AddCharacter(FilledHero());
    account->AddTransactionId("transaction");
    account->AddValidPurchasedProduct(PurchasedProduct("sku", "receipt"));
    account->ratingDict.Set("9", true);
    account->LinkDataTo(UserDataType::Google);
    account->notificationData.idsOfNotificationInUsed.push_back(1);
    FillSections(account->GetCompressedData());
    // Purchases are kept in two forms, the full lists filled above and this compacted one, and the
    // sample goes into both.
    account->purchaseCompactedData.transactionIds.push_back("transaction");
    account->purchaseCompactedData.purchasedProducts.push_back(CompactedValidPurchasedData{"sku", "id"});
    account->characterCanCreateFree.push_back(2);
    account->userId = "user";
    account->cirrusUserId = "cirrus";
    account->lastVersionPlayed = "1.0.0";
    account->lastDeviceId = "device";
    account->interstitialData.country = "Country";
    account->interstitialData.countryCode = "CC";
    return account;
}

}  // namespace userdata_test
