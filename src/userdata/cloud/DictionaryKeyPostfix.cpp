/*
 * Renames the keys of text-keyed maps so that they survive the cloud's store, and undoes it on the
 * way back. The JSON mapper's walk hands each such map to TextKeyedMap, which looks up its value
 * type in a fixed list and then renames its keys in the walker's direction. The two directions
 * treat an unlisted type differently: a save is stopped, a load leaves that map as it is.
 */
#include "userdata/cloud/DictionaryKeyPostfix.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/DLog.h"
#include "core/Errors.h"
#include "userdata/BaseKeyData.h"
#include "userdata/cloud/ObjectToDictionaryHelper.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/CompressedSections.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/QuestRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace userdata::cloud {

const std::array<std::type_index, kPostfixedMapValueTypeCount>& PostfixedMapValueTypes() {
    // Adding a type here changes both directions: new saves postfix its keys, and loads cut the
    // last character from keys of that type, including those in records saved before without a
    // postfix. The array's size is kPostfixedMapValueTypeCount, which has to grow with the list.
    static const std::array<std::type_index, kPostfixedMapValueTypeCount> types{
        typeid(NodeProgress),
        typeid(EquipmentCollectData),
        typeid(BoostItemCollectData),
        typeid(int32_t),
        typeid(int64_t),
        typeid(ActiveSkillRuneData),
        typeid(SignatureSkillLevelData),
        typeid(PassiveSkillLevelData),
        typeid(DailyLoginData),
        typeid(AchievementItemData),
        typeid(double),
        typeid(MemoryShardCollectData),
        typeid(bool),
        typeid(DailyQuestStatus),
        typeid(PetCollectData),
        typeid(std::vector<int32_t>),
        typeid(CampaignQuestStatus),
        typeid(BaseCompressedData),
        typeid(DailyChallengeProgress),
        typeid(EventWarData),
        typeid(BaseKeyData),
    };
    return types;
}

bool IsPostfixedMapValueType(std::type_index type) {
    const auto& types = PostfixedMapValueTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::string MissingLogicMessage(std::string_view valueTypeName, std::string_view field) {
    return fmt::format("Missing logic to handle 'dictionary<string,{0}>' with field name '{1}'", valueTypeName, field);
}

void DictionaryKeyPostfixWalker::TextKeyedMap(std::string_view field, const platform::json::MapValueType& valueType,
                                              platform::json::MapKeys& keys) {
    if (!IsPostfixedMapValueType(valueType.type)) {
        const std::string message = MissingLogicMessage(valueType.name, field);
        core::DLog::LogError(message);
        // Going on would store the keys without a postfix, so the save is given up;
        // CirrusUserDataSavingOperation::Save answers it with "Append error: ".
        if (direction_ == Direction::Append) throw core::InvalidOperationError(message);
        return;
    }
    for (const std::string& key : keys.Keys()) {
        if (direction_ == Direction::Append) {
            // "0" becomes "0_". Nothing checks for a postfix already there, so a second walk over
            // the same record would give "0__"; append once per copy.
            ObjectToDictionaryHelper::RenameKey(keys, key, key + std::string(kDictionaryKeyPostfix));
            continue;
        }
        // The last character goes whatever it is: nothing checks that it was
        // the postfix.
        if (key.empty()) {
            throw core::ArgumentError(fmt::format("An empty key of the map in field '{0}' has no postfix to remove", field));
        }
        // "12_" becomes "12", but a key stored without the postfix loses a real character: "12"
        // becomes "1".
        ObjectToDictionaryHelper::RenameKey(keys, key, key.substr(0, key.size() - 1));
    }
}

}  // namespace userdata::cloud
