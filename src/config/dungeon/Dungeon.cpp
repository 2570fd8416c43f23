/*
 * Describes the fields of a dungeon row and interprets the ones stored as text. Difficulty, bonus
 * type and mode are parsed anew on each call, whereas the mimic pair is parsed once by
 * ParseMimicValue, which must run after the row is read; until then the mimic accessors return
 * their defaults. DungeonConfig::OnMapValue makes that call for its dungeons.
 */
#include "config/dungeon/Dungeon.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "config/enums/EnumText.h"
#include "config/registry/ConfigDataError.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// The piece after the first "=" and before any second one.
std::string_view ValueOfPair(std::string_view text) {
    // "label=12=x" yields "12", and "label=" yields an empty text that the caller has to judge.
    // The result is a view into the argument, so it must not outlive that string.
    const std::size_t separator = text.find('=');
    if (separator == std::string_view::npos) {
        throw ConfigDataError(fmt::format("The mimic text '{0}' has no \"=\"", text));
    }
    const std::string_view rest = text.substr(separator + 1);
    // Without a second "=", find returns npos and substr takes everything that is left.
    return rest.substr(0, rest.find('='));
}

}  // namespace

// Kept on the base class so that a derived row can take these fields into its own list through
// Members, as Dungeon does.
const FieldTable<IDungeonInfo>& IDungeonInfo::CommonFields() {
    using S = IDungeonInfo;
    static const auto fields = FieldTable<S>("IDungeonInfo")
                                   .Field("id", &S::id)
                                   .Field("cameraId", &S::cameraId)
                                   .Field("terrainId", &S::terrainId)
                                   .Field("terrainColliderId", &S::terrainColliderId)
                                   .Field("stageCameraId", &S::stageCameraId)
                                   .Field("heroSpawnLocation", &S::heroSpawnLocation)
                                   .Field("stageIds", &S::stageIds)
                                   .Field("gateIds", &S::gateIds)
                                   .Field("stageActivatorIds", &S::stageActivatorIds)
                                   .Field("nodeSpawner", &S::nodeSpawner)
                                   .Field("movementInfluenceId", &S::movementInfluenceId)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("nodeOrder", &S::nodeOrder)
                                   .Field("mapId", &S::mapId)
                                   .Field("maxPotion", &S::maxPotion);
    return fields;
}

const FieldTable<Dungeon>& Dungeon::JsonFields() {
    using S = Dungeon;
    static const auto fields = FieldTable<S>("Dungeon")
                                   .Members(IDungeonInfo::CommonFields())
                                   .Field("averageTime", &S::averageTime)
                                   .Field("mimic", &S::mimic)
                                   .Field("bonusType", &S::bonusType)
                                   .Field("name", &S::name)
                                   .Field("mode", &S::mode)
                                   .Field("statScale", &S::statScale)
                                   .Field("maxExp", &S::maxExp)
                                   .Field("maxSoul", &S::maxSoul)
                                   .Field("staminaRequire", &S::staminaRequire);
    return fields;
}

// Falls back without logging, unlike GetMode, so a mistyped difficulty quietly counts as NORMAL.
ScenarioDifficulty Dungeon::GetDifficulty() const {
    return TryParseEnum<ScenarioDifficulty>(difficulty).value_or(ScenarioDifficulty::NORMAL);
}

NodeBonusRewardType Dungeon::GetNodeBonusRewardType() const {
    return TryParseEnum<NodeBonusRewardType>(bonusType).value_or(NodeBonusRewardType::None);
}

DungeonMode Dungeon::GetMode() const { return helpers::EnumParseUtils::Parse(mode, DungeonMode::SCENARIO); }

void Dungeon::ParseMimicValue() {
    // Any count other than two, an empty list included, means no mimic and is not an error.
    if (mimic.size() != 2) return;
    const std::string_view id = ValueOfPair(mimic[0]);
    const std::string_view rate = ValueOfPair(mimic[1]);
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(rate.data(), rate.data() + rate.size(), parsed);
    // from_chars stops at the first character that does not fit and still reports success, so the
    // end is compared as well: "0.5" passes while "0.5x" is refused.
    if (rate.empty() || error != std::errc() || end != rate.data() + rate.size()) {
        throw ConfigDataError(fmt::format("The mimic chance '{0}' is not a number", mimic[1]));
    }
    // The members are written only once both texts have been accepted, so a throw above leaves the
    // earlier mimic state as it was.
    mimicId = std::string(id);
    mimicAppearRate = parsed;
    mimicMayAppear = true;
}

}  // namespace config
