// A fighter's skill records as a modder ships them: the component entry of
// a model's ActiveSkillEventFrameConfig or PassiveSkillEventFrameConfig
// ({"name", "skillConfigs"}), read and decoded (each record's texts, its
// frames, modifiers, curves and buffs) as a template's build decodes them.
// Records that decode are written again, and the text written reads and
// decodes back to the same records; a copy of each record is the record. A
// refusal is a failure naming the skill and the field, never a crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace {

using skills::SkillEventFrameConfig;

// The records read from a model's component entry and decoded, as a
// template's build does it; null when they are refused.
std::unique_ptr<SkillEventFrameConfig> Decoded(std::string_view text) {
    auto records = std::make_unique<skills::ActiveSkillEventFrameConfig>();
    try {
        const platform::json::Json entry = platform::json::Parse(text);
        if (!entry.is_object()) return nullptr;
        const platform::engine::ComponentFields fields(entry);
        records->ReadTemplateFields(fields);
        fields.CheckAllRead();
    } catch (const platform::Error&) {
        return nullptr;
    }
    return records;
}

// The records written again as the component entry that holds them.
std::string Written(const SkillEventFrameConfig& records) {
    platform::json::Json entry = platform::json::Json::object();
    entry["skillConfigs"] = platform::json::ToJson(records.SkillConfigs());
    return platform::json::Dump(entry);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    skills::RegisterSkillRecordTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto records = Decoded(fuzz::AsText(data, size));
    if (!records) return 0;
    for (const skills::SkillConfig& skill : records->SkillConfigs()) {
        fuzz::Expect(platform::json::Write(SkillEventFrameConfig::CloneSkillConfig(skill)) == platform::json::Write(skill),
                     "a copy of a skill record is the record");
    }
    const std::string written = Written(*records);
    const auto again = Decoded(written);
    fuzz::Expect(again != nullptr, "skill records written read and decode again");
    fuzz::Expect(Written(*again) == written, "skill records written read back to the same records");
    return 0;
}
