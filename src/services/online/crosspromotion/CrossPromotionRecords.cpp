/*
 * Maps the promotion records to JSON, looks their items up by id, packs the state's text into a
 * small binary file and back, and reads query values from addresses. The field tables drive the
 * JSON mapper: ToText writes a state through them, and EncodeStateFile can then wrap that text.
 * DecodeStateFile mirrors the encoder field by field, so a change to the layout in one must be
 * made in the other. The text passes through both as opaque bytes; neither checks that it is JSON.
 */
#include "services/online/crosspromotion/CrossPromotionRecords.h"

#include <cstdint>

#include "helpers/SplitText.h"
#include "platform/json/Mapper.h"

namespace crosspromotion {

using platform::json::FieldTable;

namespace {

// The records of the state file's stream.
constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kStringRecord = 0x06;
constexpr uint8_t kEndRecord = 0x0B;
// A state of more than this is not ours.
constexpr std::size_t kMaxTextBytes = 1u << 20;

// Writes four bytes, lowest first, whatever the machine's byte order: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF. The shifts work on the unsigned copy of the value.
void AppendInt32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Expects `at` to be no greater than the size, as the unsigned subtraction would wrap otherwise.
// With fewer than four bytes left it returns false and leaves both `at` and `value` as they were.
bool ReadInt32(std::string_view bytes, std::size_t& at, int32_t& value) {
    if (bytes.size() - at < 4) return false;
    uint32_t bits = 0;
    // The inner cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the
    // higher bits where char is signed.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    value = static_cast<int32_t>(bits);
    at += 4;
    return true;
}

}  // namespace

// The table is built on the first call and then shared, so the returned reference stays good for
// later calls.
const FieldTable<CrossPromotionItemConfig>& CrossPromotionItemConfig::JsonFields() {
    static const auto table = FieldTable<CrossPromotionItemConfig>("CrossPromotionItemConfig")
                                  .Field("id", &CrossPromotionItemConfig::id)
                                  .Field("name", &CrossPromotionItemConfig::name)
                                  .Field("desctiption", &CrossPromotionItemConfig::desctiption)
                                  .Field("icon", &CrossPromotionItemConfig::icon)
                                  .Field("reward", &CrossPromotionItemConfig::reward)
                                  .Field("rewardType", &CrossPromotionItemConfig::rewardType)
                                  .Field("require", &CrossPromotionItemConfig::require)
                                  .Field("androidLink", &CrossPromotionItemConfig::androidLink)
                                  .Field("iosLink", &CrossPromotionItemConfig::iosLink)
                                  .Field("enable", &CrossPromotionItemConfig::enable);
    return table;
}

const FieldTable<CrossPromotionConfig>& CrossPromotionConfig::JsonFields() {
    static const auto table = FieldTable<CrossPromotionConfig>("CrossPromotionConfig").Field("items", &CrossPromotionConfig::items);
    return table;
}

// Compares the item's own id and not the map's key, in a linear pass. The pointer leads into
// `items`, so it must not be kept past a change to the map or the life of the config.
const CrossPromotionItemConfig* CrossPromotionConfig::GetCrossPromotionItemConfig(int32_t id) const {
    for (const auto& [key, item] : items)
        if (item.id == id) return &item;
    return nullptr;
}

// Takes disabled apps too, since `enable` is not looked at. The pointers refer to this config's
// own items and are not owned by the caller.
std::vector<const CrossPromotionItemConfig*> CrossPromotionConfig::GetList() const {
    std::vector<const CrossPromotionItemConfig*> list;
    for (const auto& [key, item] : items) list.push_back(&item);
    return list;
}

// Gives the whole androidLink, not a part of it. "invalid" stands for an unknown id; a known app
// with an empty link gives an empty string.
std::string CrossPromotionConfig::GetAppId(int32_t id) const {
    const CrossPromotionItemConfig* item = GetCrossPromotionItemConfig(id);
    return item ? item->androidLink : "invalid";
}

const FieldTable<CrossPromotionItemData>& CrossPromotionItemData::JsonFields() {
    static const auto table = FieldTable<CrossPromotionItemData>("CrossPromotionItemData")
                                  .Field("id", &CrossPromotionItemData::id)
                                  .Field("isClaimed", &CrossPromotionItemData::isClaimed)
                                  .Field("isComplete", &CrossPromotionItemData::isComplete)
                                  .Field("isValid", &CrossPromotionItemData::isValid);
    return table;
}

const FieldTable<CrossPromotionData>& CrossPromotionData::JsonFields() {
    static const auto table = FieldTable<CrossPromotionData>("CrossPromotionData").Field("items", &CrossPromotionData::items);
    return table;
}

// Appending may move the vector's storage, so a reference from an earlier call must not be used
// after a call that adds an item. A new item starts unclaimed, not complete and valid.
CrossPromotionItemData& CrossPromotionData::GetItem(int32_t id) {
    for (CrossPromotionItemData& item : items)
        if (item.id == id) return item;
    CrossPromotionItemData& made = items.emplace_back();
    made.id = id;
    return made;
}

std::string CrossPromotionData::ToText() const { return platform::json::Write(*this); }

std::string EncodeStateFile(std::string_view text) {
    std::string out;
    out.push_back(static_cast<char>(kHeaderRecord));
    // DecodeStateFile compares these four header numbers one by one, so their values and order are
    // fixed.
    AppendInt32(out, 1);
    AppendInt32(out, -1);
    AppendInt32(out, 1);
    AppendInt32(out, 0);
    out.push_back(static_cast<char>(kStringRecord));
    AppendInt32(out, 1);
    auto length = static_cast<uint32_t>(text.size());
    // Seven bits go into each byte, lowest group first, and the top bit says that another byte
    // follows. A length of 300 is written as AC 02: 300 & 0x7F is 2C, plus 80, then 300 >> 7 is 2.
    // The test comes last so that an empty text still gets its single 00 byte.
    do {
        uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (length != 0);
    out.append(text);
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

std::optional<std::string> DecodeStateFile(std::string_view bytes) {
    std::size_t at = 0;
    if (bytes.empty() || static_cast<uint8_t>(bytes[at++]) != kHeaderRecord) return std::nullopt;
    const int32_t header[] = {1, -1, 1, 0};
    for (const int32_t expected : header) {
        int32_t value = 0;
        if (!ReadInt32(bytes, at, value) || value != expected) return std::nullopt;
    }
    if (at >= bytes.size() || static_cast<uint8_t>(bytes[at++]) != kStringRecord) return std::nullopt;
    int32_t objectId = 0;
    if (!ReadInt32(bytes, at, objectId) || objectId != 1) return std::nullopt;
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts of 0, 7, 14, 21 and 28 are taken, so a prefix of more than five bytes is refused.
        // Five groups make 35 bits, which is why the length is gathered in 64.
        if (shift > 28 || at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        length |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    // What is left must be exactly the text and one end byte, so both a cut-off file and one with
    // extra bytes are refused. It also makes the last byte, tested next, the one right after the
    // text.
    if (length > kMaxTextBytes || bytes.size() - at != length + 1) return std::nullopt;
    if (static_cast<uint8_t>(bytes.back()) != kEndRecord) return std::nullopt;
    return std::string(bytes.substr(at, length));
}

std::string GetValueFromUrl(std::string_view url, std::string_view parameterId) {
    const std::vector<std::string> pieces = helpers::SplitText(url, '?');
    // Starts at 1 to pass over what stands before the first "?". With "page?id=a&id=b" the
    // parameter "id" gives "a", as the first match returns.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        for (const std::string& pair : helpers::SplitText(pieces[i], '&')) {
            const std::vector<std::string> parts = helpers::SplitText(pair, '=');
            if (parts.size() == 2 && parts[0] == parameterId) return parts[1];
        }
    }
    return {};
}

}  // namespace crosspromotion
