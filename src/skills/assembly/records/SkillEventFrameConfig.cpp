/*
 * Turns the `skillConfigs` JSON of a template's component entry into skill records and gives them
 * to the component. ReadTemplateFields asks KeptDecoding, which decodes a list on its first sight
 * and hands later copies of the template the same const vector. SkillConfigs() reads that shared
 * list or the component's own one; the first EditSkillConfigs clones the shared records into the
 * own list and lets go of the shared one, so an edit stays within one component. Registration ties
 * the three component classes to this reading.
 */
#include "skills/assembly/records/SkillEventFrameConfig.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

namespace {

// Decodes every skill's texts, in list order. Throws platform::Error naming
// the skill's index and stats id and the field at fault.
void DecodeTexts(std::vector<SkillConfig>& skillConfigs) {
    for (std::size_t i = 0; i < skillConfigs.size(); ++i) {
        SkillConfig& config = skillConfigs[i];
        records::CheckField(fmt::format("skill {0} ('{1}')", i, config.skillStatsId), [&] { config.OnAfterDeserialize(); });
    }
}

std::shared_ptr<const std::vector<SkillConfig>> Decode(const platform::json::Json& list) {
    auto decoded = std::make_shared<std::vector<SkillConfig>>();
    platform::json::ReadContext context;
    // Named, so that the step lasts through the Read below; a temporary would end before the first
    // record is read.
    platform::json::ReadContext::Step step(context, std::string_view("skillConfigs"));
    platform::json::ValueCodec<std::vector<SkillConfig>>::Read(list, *decoded, context);
    // Has to happen here, while the vector can still be changed: callers get it as const.
    DecodeTexts(*decoded);
    return decoded;
}

// One template entry's list and the records decoded from it.
struct KeptDecode {
    platform::json::Json list;
    std::shared_ptr<const std::vector<SkillConfig>> records;
};

// A template's entries stay where they are while the template lives, so its
// copies find their list's decode by the list's address; the kept text
// tells an address that a freed template left to another list. Past the
// bound the decodes start afresh (the components keep theirs).
constexpr std::size_t kKeptDecodes = 512;

std::shared_ptr<const std::vector<SkillConfig>> KeptDecoding(const platform::json::Json& list) {
    static std::map<const platform::json::Json*, KeptDecode> kept;
    const auto found = kept.find(&list);
    // The same address with another text falls through, and insert_or_assign then replaces the old
    // entry.
    if (found != kept.end() && found->second.list == list) return found->second.records;
    // Decoded before the map is touched: a list that throws leaves the map as it was and is
    // decoded again when next asked for.
    std::shared_ptr<const std::vector<SkillConfig>> records = Decode(list);
    if (kept.size() >= kKeptDecodes) kept.clear();
    kept.insert_or_assign(&list, KeptDecode{list, records});
    return records;
}

}  // namespace

std::vector<SkillConfig>& SkillEventFrameConfig::EditSkillConfigs() {
    if (shared_) {
        own_.clear();
        own_.reserve(shared_->size());
        for (const SkillConfig& config : *shared_) own_.push_back(CloneSkillConfig(config));
        // Dropped only after the copying: this may be the list's last owner, and if a clone
        // throws, SkillConfigs() still serves the shared records.
        shared_.reset();
    }
    return own_;
}

// The result refers into the current list, so it must not be held across an edit, a swap or
// another ReadTemplateFields.
const SkillConfig& SkillEventFrameConfig::FindSkillConfigBySkillStatsId(const std::string& skillStatsId) const {
    for (const auto& config : SkillConfigs()) {
        if (config.skillStatsId == skillStatsId) return config;
    }
    throw core::ArgumentError("Cannot find skill config for skill stats id of '" + skillStatsId + "'");
}

void SkillEventFrameConfig::SwapSkillConfig(int i, int j) {
    const auto count = static_cast<int>(SkillConfigs().size());
    // Tested before EditSkillConfigs, so a refused call does not cost the component its shared
    // list. With 3 skills 0 to 2 pass; with none, no index does.
    if (i < 0 || j < 0 || i >= count || j >= count) {
        throw core::ArgumentError(fmt::format("SwapSkillConfig: index {0} or {1} is outside the {2} skills", i, j, count));
    }
    std::vector<SkillConfig>& skillConfigs = EditSkillConfigs();
    std::swap(skillConfigs[static_cast<std::size_t>(i)], skillConfigs[static_cast<std::size_t>(j)]);
}

void SkillEventFrameConfig::ReadTemplateFields(const platform::engine::ComponentFields& fields) {
    name = fields.String("name", "");
    const platform::json::Json* list = fields.Value("skillConfigs");
    // Without a `skillConfigs` value SkillConfigs() falls back to own_, which must not still hold
    // records of an earlier read.
    own_.clear();
    shared_ = list != nullptr ? KeptDecoding(*list) : nullptr;
}

SkillConfig SkillEventFrameConfig::CloneSkillConfig(const SkillConfig& config) {
    SkillConfig copy = platform::json::DeepClone(config);
    copy.OnAfterDeserialize();
    return copy;
}

void RegisterSkillRecordTypes() {
    RegisterBuffConfigTypes();
    RegisterCameraFxConfigTypes();
    RegisterTrajectoryConfigTypes();
}

namespace {

template <typename Records>
void RegisterRecordComponent(platform::engine::ComponentRegistry& registry, std::string typeName) {
    registry.Register(std::move(typeName), [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        object.AddComponent<Records>().ReadTemplateFields(fields);
    });
}

}  // namespace

void RegisterSkillRecordComponents(platform::engine::ComponentRegistry& registry) {
    // Comes first, so that the type hints in records are known before a component can be built
    // from them.
    RegisterSkillRecordTypes();
    RegisterRecordComponent<SkillEventFrameConfig>(registry, "SkillEventFrameConfig");
    RegisterRecordComponent<ActiveSkillEventFrameConfig>(registry, "ActiveSkillEventFrameConfig");
    RegisterRecordComponent<PassiveSkillEventFrameConfig>(registry, "PassiveSkillEventFrameConfig");
}

}  // namespace skills
