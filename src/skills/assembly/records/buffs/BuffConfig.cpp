/*
 * Holds what the buff kinds share: construction of the common values, the step from the `type`
 * text to a `BuffType`, and the field tables that the JSON mapping works from. The kind is stored
 * only as text, so the constructor that takes an enum value converts it to text and
 * `ShowBuffType()` converts it back.
 */
#include "skills/assembly/records/buffs/BuffConfig.h"

#include <utility>

#include "helpers/EnumFieldText.h"
#include "platform/json/Mapper.h"

namespace skills {

using platform::json::FieldTable;

BuffConfig::BuffConfig(std::string type, std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                       float successRate, bool isLifeCycleDependOnParentSkill)
    : type(std::move(type)),
      buffTargetModeInfo(std::move(buffTargetModeInfo)),
      duration(duration),
      successRate(successRate),
      isLifeCycleDependOnParentSkill(isLifeCycleDependOnParentSkill) {}

// Delegates so that the text comes from the same enum names that `ShowBuffType()` parses, and a
// kind passed here reads back as itself.
BuffConfig::BuffConfig(BuffType kind, std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                       float successRate, bool isLifeCycleDependOnParentSkill)
    : BuffConfig(helpers::EnumToString(kind), std::move(buffTargetModeInfo), duration, successRate,
                 isLifeCycleDependOnParentSkill) {}

// Parsed anew on each call, so a later change to `type` takes effect at once.
BuffType BuffConfig::ShowBuffType() const { return helpers::ParseEnumFieldText<BuffType>(type, "type"); }

const FieldTable<BuffConfig>& BuffConfig::JsonFields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The table's name also feeds the type hint and the check's messages.
    static const auto table = FieldTable<BuffConfig>("BuffConfig")
                                  .Field("type", &BuffConfig::type)
                                  .Field("buffTargetModeInfo", &BuffConfig::buffTargetModeInfo)
                                  .Field("duration", &BuffConfig::duration)
                                  .Field("successRate", &BuffConfig::successRate)
                                  .Field("isLifeCycleDependOnParentSkill", &BuffConfig::isLifeCycleDependOnParentSkill);
    return table;
}

const FieldTable<BuffConfigJsonWrapper>& BuffConfigJsonWrapper::JsonFields() {
    static const auto table = FieldTable<BuffConfigJsonWrapper>("BuffConfigJsonWrapper")
                                  .Field("buffConfig", &BuffConfigJsonWrapper::buffConfig);
    return table;
}

}  // namespace skills
