#include "skills/assembly/records/SkillEventFrameConfig.h"

#include <fmt/format.h>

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

using platform::json::FieldTable;

const SkillConfig& SkillEventFrameConfig::FindSkillConfigBySkillStatsId(const std::string& skillStatsId) const {
    for (const auto& config : skillConfigs) {
        if (config.skillStatsId == skillStatsId) return config;
    }
    throw core::ArgumentError("Cannot find skill config for skill stats id of '" + skillStatsId + "'");
}

void SkillEventFrameConfig::SwapSkillConfig(int i, int j) {
    const auto count = static_cast<int>(skillConfigs.size());
    if (i < 0 || j < 0 || i >= count || j >= count) {
        throw core::ArgumentError(fmt::format("SwapSkillConfig: index {0} or {1} is outside the {2} skills", i, j, count));
    }
    std::swap(skillConfigs[static_cast<std::size_t>(i)], skillConfigs[static_cast<std::size_t>(j)]);
}

void SkillEventFrameConfig::OnAfterDeserialize() {
    for (std::size_t i = 0; i < skillConfigs.size(); ++i) {
        SkillConfig& config = skillConfigs[i];
        records::CheckField(fmt::format("skill {0} ('{1}')", i, config.skillStatsId), [&] { config.OnAfterDeserialize(); });
    }
}

void SkillEventFrameConfig::ReadTemplateFields(const platform::engine::ComponentFields& fields) {
    name = fields.String("name", "");
    if (const auto* list = fields.Value("skillConfigs")) {
        platform::json::ReadContext context;
        platform::json::ReadContext::Step step(context, std::string_view("skillConfigs"));
        platform::json::ValueCodec<std::vector<SkillConfig>>::Read(*list, skillConfigs, context);
    }
    OnAfterDeserialize();
}

SkillConfig SkillEventFrameConfig::CloneSkillConfig(const SkillConfig& config) {
    SkillConfig copy = platform::json::DeepClone(config);
    copy.OnAfterDeserialize();
    return copy;
}

const FieldTable<SkillEventFrameConfig>& SkillEventFrameConfig::JsonFields() {
    static const auto table = FieldTable<SkillEventFrameConfig>("SkillEventFrameConfig")
                                  .Field("name", &SkillEventFrameConfig::name)
                                  .Field("skillConfigs", &SkillEventFrameConfig::skillConfigs);
    return table;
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
    RegisterSkillRecordTypes();
    RegisterRecordComponent<SkillEventFrameConfig>(registry, "SkillEventFrameConfig");
    RegisterRecordComponent<ActiveSkillEventFrameConfig>(registry, "ActiveSkillEventFrameConfig");
    RegisterRecordComponent<PassiveSkillEventFrameConfig>(registry, "PassiveSkillEventFrameConfig");
}

}  // namespace skills
