/*
 * Reads the loading screen's hero display from a built-in JSON text and looks up its records. Load
 * fetches the text and hands it to the JSON mapper, which works from the field tables that the
 * JsonFields functions describe. Init is a separate way to fill the object, with default records,
 * and Load does not call it.
 */
#include "services/loading/LoadingSceneCharacterConfigAsset.h"

#include <fmt/format.h>

#include "config/registry/BuiltInTexts.h"
#include "core/DLog.h"
#include "platform/json/Mapper.h"

namespace app {

// The table is a function-local static, built on the first call and returned by reference after
// that. The quoted names are the JSON keys, so renaming a member must leave its string alone. The
// other tables here work the same way.
const platform::json::FieldTable<LoadingSceneColor>& LoadingSceneColor::JsonFields() {
    using S = LoadingSceneColor;
    static const auto fields =
        platform::json::FieldTable<S>("LoadingSceneColor").Field("r", &S::r).Field("g", &S::g).Field("b", &S::b).Field("a", &S::a);
    return fields;
}

const platform::json::FieldTable<LoadingSceneCharacterAnimation>& LoadingSceneCharacterAnimation::JsonFields() {
    using S = LoadingSceneCharacterAnimation;
    static const auto fields = platform::json::FieldTable<S>("LoadingSceneCharacterAnimation")
                                   .Field("animationName", &S::animationName)
                                   .Field("frame", &S::frame)
                                   .Field("rotate", &S::rotate)
                                   .Field("enable", &S::enable);
    return fields;
}

// The keys are case-sensitive text taken as written: "Animations" starts with a capital while its
// neighbours do not.
const platform::json::FieldTable<LoadingSceneCharacterConfig>& LoadingSceneCharacterConfig::JsonFields() {
    using S = LoadingSceneCharacterConfig;
    static const auto fields = platform::json::FieldTable<S>("LoadingSceneCharacterConfig")
                                   .Field("groupId", &S::groupId)
                                   .Field("relativePosY", &S::relativePosY)
                                   .Field("absolutePosY", &S::absolutePosY)
                                   .Field("relativePosX", &S::relativePosX)
                                   .Field("absolutePosX", &S::absolutePosX)
                                   .Field("scale", &S::scale)
                                   .Field("outlineSize", &S::outlineSize)
                                   .Field("outlineColor", &S::outlineColor)
                                   .Field("mainColor", &S::mainColor)
                                   .Field("Animations", &S::Animations);
    return fields;
}

const platform::json::FieldTable<LoadingSceneChacterEquipment>& LoadingSceneChacterEquipment::JsonFields() {
    using S = LoadingSceneChacterEquipment;
    static const auto fields = platform::json::FieldTable<S>("LoadingSceneChacterEquipment")
                                   .Field("EquipmentType", &S::EquipmentType)
                                   .Field("visualId", &S::visualId);
    return fields;
}

const platform::json::FieldTable<LoadingSceneChacterSetEquipment>& LoadingSceneChacterSetEquipment::JsonFields() {
    using S = LoadingSceneChacterSetEquipment;
    static const auto fields =
        platform::json::FieldTable<S>("LoadingSceneChacterSetEquipment").Field("list", &S::list).Field("name", &S::name);
    return fields;
}

const platform::json::FieldTable<LoadingSceneCharacterConfigAsset>& LoadingSceneCharacterConfigAsset::JsonFields() {
    using S = LoadingSceneCharacterConfigAsset;
    static const auto fields = platform::json::FieldTable<S>("LoadingSceneCharacterConfigAsset")
                                   .Field("CharacterConfigs", &S::CharacterConfigs)
                                   .Field("sets", &S::sets);
    return fields;
}

// Nothing is cleared first, so calling this on a filled asset adds four more records behind the
// existing ones, where GetCharacterConfig reaches them only for groups not listed earlier.
void LoadingSceneCharacterConfigAsset::Init() {
    for (int32_t groupId = 1; groupId <= 4; ++groupId) {
        LoadingSceneCharacterConfig config;
        config.groupId = groupId;
        CharacterConfigs.push_back(config);
    }
}

// The pointer leads into CharacterConfigs, so it holds only while the asset lives and the vector
// is not changed. Callers must expect null for a group without a record.
const LoadingSceneCharacterConfig* LoadingSceneCharacterConfigAsset::GetCharacterConfig(int32_t groupId) const {
    for (const LoadingSceneCharacterConfig& config : CharacterConfigs)
        if (config.groupId == groupId) return &config;
    return nullptr;
}

std::shared_ptr<const LoadingSceneCharacterConfigAsset> LoadingSceneCharacterConfigAsset::Load(
    platform::engine::AssetStore& assets) {
    // A missing text and an unreadable one are logged apart, but both come back as null, so the
    // caller needs a single check.
    const auto text = config::LoadBuiltInText(assets, kResourcePath);
    if (!text) {
        core::DLog::LogError(fmt::format("Missing tool asset '{0}'", kResourcePath));
        return nullptr;
    }
    auto read = platform::json::Read<LoadingSceneCharacterConfigAsset>(*text);
    if (!read.Ok()) {
        core::DLog::LogError(fmt::format("Cannot read the tool asset '{0}': {1}", kResourcePath, read.ErrorMessage()));
        return nullptr;
    }
    // The parsed value is moved out only after Ok() has held. Nothing is cached: each successful
    // call parses the text again and returns a new object, const because its holders may share it.
    return std::make_shared<const LoadingSceneCharacterConfigAsset>(std::move(read).Value());
}

}  // namespace app
