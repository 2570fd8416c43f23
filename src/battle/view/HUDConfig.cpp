/*
 * Loads the HUD style asset from JSON and answers lookups of text and flash styles by type.
 * HUDConfig::Read parses the text and walks the field tables, which reach the two codecs here for
 * colours and curves; a platform::Error on the way becomes a Failure. Lookups scan the rows in
 * order and return the first match, and the add operations use the same lookups to avoid a second
 * row of a type.
 */
#include "battle/view/HUDConfig.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/json/Mapper.h"

namespace platform::json {

// A colour as {"r", "g", "b", "a"}; a missing channel is 0.
template <>
struct ValueCodec<engine::Color> {
    static void Write(const engine::Color& color, WriteContext& context) {
        WriteContext::Level level(context, {});
        TextWriter& out = context.Out();
        out.BeginObject();
        for (const auto& [key, channel] : {std::pair{"r", color.r}, std::pair{"g", color.g}, std::pair{"b", color.b},
                                           std::pair{"a", color.a}}) {
            out.Key(key);
            out.Real(channel);
        }
        out.EndObject();
    }
    static void Read(const Json& json, engine::Color& color, ReadContext& context) {
        // Reset first, so the row's default colour does not show through: {"r": 1} over white
        // gives red 1 with green, blue and alpha 0, not white. A null gives the same reset colour.
        color = engine::Color{};
        if (json.is_null()) return;
        if (!json.is_object()) context.Fail("expected a colour object");
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
            float* channel = key == "r" ? &color.r : key == "g" ? &color.g : key == "b" ? &color.b
                             : key == "a" ? &color.a : nullptr;
            // Unknown keys are skipped rather than refused.
            if (channel == nullptr) continue;
            ReadContext::Step step(context, std::string_view(key));
            ValueCodec<float>::Read(member, *channel, context);
        }
    }
};

// A curve as its array of keys.
template <>
struct ValueCodec<tween::KeyframeCurve> {
    static void Write(const tween::KeyframeCurve& curve, WriteContext& context) {
        WriteContext::Level level(context, {});
        TextWriter& out = context.Out();
        out.BeginArray();
        for (const tween::CurveKey& key : curve.Keys()) {
            out.BeginObject();
            for (const auto& [name, value] : {std::pair{"time", key.time}, std::pair{"value", key.value},
                                              std::pair{"inTangent", key.inTangent},
                                              std::pair{"outTangent", key.outTangent}}) {
                out.Key(name);
                out.Real(value);
            }
            out.EndObject();
        }
        out.EndArray();
    }
    static void Read(const Json& json, tween::KeyframeCurve& curve, ReadContext& context) {
        // Null is taken as a curve without keys, replacing whatever the field held.
        if (json.is_null()) {
            curve = tween::KeyframeCurve{};
            return;
        }
        try {
            curve = tween::KeyframeCurve::FromJson(json, "curve");
        } catch (const platform::Error& error) {
            // Reported again through the context, which follows the position in the asset; the
            // curve's own error knows just the label "curve".
            context.Fail(error.what());
        }
    }
};

}  // namespace platform::json

namespace battle {

// Spelled out case by case because the enum values do not run on: rarity 1 to 4 map to 4 to 7, but
// 5 maps to 27, where adding 3 would give 8, the IMMUNE style. Rarity 0, negative and larger
// values get the damaged style.
HUDTextType EquipmentNameStyle(int32_t rarity) {
    switch (rarity) {
        case 1: return HUDTextType::EQUIPMENT_NAME_COMMON;
        case 2: return HUDTextType::EQUIPMENT_NAME_MAGIC;
        case 3: return HUDTextType::EQUIPMENT_NAME_RARE;
        case 4: return HUDTextType::EQUIPMENT_NAME_LEGENDARY;
        case 5: return HUDTextType::EQUIPMENT_NAME_ULTIMATE;
        default: return HUDTextType::EQUIPMENT_NAME_DAMAGED;
    }
}

const platform::json::FieldTable<HUDTextInfo>& HUDTextInfo::JsonFields() {
    using S = HUDTextInfo;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. text and scale are not listed: a row read from the asset keeps their defaults, and a
    // new member is not read until it is added here.
    static const auto fields = platform::json::FieldTable<S>("HUDTextInfo")
                                   .Field("type", &S::type)
                                   .Field("groupType", &S::groupType)
                                   .Field("color", &S::color)
                                   .Field("outlineColor", &S::outlineColor)
                                   .Field("gradientTop", &S::gradientTop)
                                   .Field("gradientBot", &S::gradientBot)
                                   .Field("size", &S::size)
                                   .Field("outlineSize", &S::outlineSize);
    return fields;
}

const platform::json::FieldTable<FlashInfo>& FlashInfo::JsonFields() {
    using S = FlashInfo;
    static const auto fields = platform::json::FieldTable<S>("FlashInfo")
                                   .Field("type", &S::type)
                                   .Field("curve", &S::curve)
                                   .Field("duration", &S::duration)
                                   .Field("color", &S::color)
                                   .Field("colorKey", &S::colorKey)
                                   .Field("powerKey", &S::powerKey);
    return fields;
}

const platform::json::FieldTable<HUDConfig>& HUDConfig::JsonFields() {
    using S = HUDConfig;
    static const auto fields =
        platform::json::FieldTable<S>("HUDConfig").Field("sets", &S::sets).Field("setFlash", &S::setFlash);
    return fields;
}

platform::engine::Result<HUDConfig> HUDConfig::Read(std::string_view text) {
    try {
        // Filled locally, so a failure halfway through never hands out a partly read asset.
        // Exceptions other than platform::Error pass through to the caller.
        HUDConfig asset;
        platform::json::ReadContext context;
        JsonFields().Read(platform::json::Parse(text), asset, context);
        return asset;
    } catch (const platform::Error& error) {
        return platform::engine::Failure{error.what()};
    }
}

// The pointer leads into the vector, so adding a text row may invalidate it. Rows from the asset
// or the constructor are taken as listed; if a type occurs twice, the later row is never found.
const HUDTextInfo* HUDConfig::FindHUDTextInfo(HUDTextType type) const {
    const auto found = std::find_if(sets.begin(), sets.end(), [type](const HUDTextInfo& info) { return info.type == type; });
    return found == sets.end() ? nullptr : &*found;
}

HUDTextInfo HUDConfig::GetHUDTextInfo(HUDTextType type) const {
    if (const HUDTextInfo* found = FindHUDTextInfo(type)) return *found;
    // Returns a copy, so this default row is not added to the asset and HasType still says false
    // for the type.
    return HUDTextInfo(type);
}

void HUDConfig::AddNewHUDTextInfo(HUDTextType type, HUDTextGroupType group) {
    if (HasType(type)) return;
    // An existing row keeps its group, even when another one is asked for.
    sets.emplace_back(type).groupType = group;
}

const FlashInfo* HUDConfig::GetFlashInfoByType(FlashType type) const {
    const auto found =
        std::find_if(setFlash.begin(), setFlash.end(), [type](const FlashInfo& info) { return info.type == type; });
    // Unlike text styles there is no default to fall back on: callers must handle null. The
    // pointer is good until a flash row is added.
    return found == setFlash.end() ? nullptr : &*found;
}

void HUDConfig::AddNewFlashInfo(FlashType type) {
    if (GetFlashInfoByType(type) != nullptr) return;
    // The new row has the default 0.2 duration and white colour, but its curve and material keys
    // are still to be filled in.
    setFlash.emplace_back().type = type;
}

}  // namespace battle
