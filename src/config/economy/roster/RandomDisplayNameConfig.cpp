/*
 * Rebuilds the first-name list directly from the raw JSON text, because the field table registers
 * no member.
 */
#include "config/economy/roster/RandomDisplayNameConfig.h"

#include "config/registry/MakeTableType.h"
#include "core/DLog.h"
#include "platform/json/UnreadKeys.h"

namespace config {

const TableType& RandomDisplayNameConfig::Type() {
    static const TableType type = MakeTableType<RandomDisplayNameConfig>("RandomDisplayNameConfig");
    return type;
}

const FieldTable<RandomDisplayNameConfig>& RandomDisplayNameConfig::JsonFields() {
    static const auto fields = FieldTable<RandomDisplayNameConfig>("RandomDisplayNameConfig");
    return fields;
}

void RandomDisplayNameConfig::OnMapValue(const std::string& content) {
    // Cleared outside the try block, so text that fails to parse leaves an empty list, not the
    // previous names.
    m_firstName.clear();
    try {
        const platform::json::Json tree = platform::json::Parse(content);
        platform::json::UnreadKeyRecorder::Taken("firstNames");
        for (const auto& entry : tree.at("firstNames").items()) {
            // A missing key or a value that is not a string throws, which ends the loop at that
            // entry.
            m_firstName.push_back({entry.value().at("firstName").get<std::string>()});
        }
    } catch (const std::exception& error) {
        core::DLog::LogError(std::string("parse random name config error: ") + error.what());
    }
}

}  // namespace config
