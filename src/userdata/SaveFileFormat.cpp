/*
 * Converts between an account and the bytes of its save file, where the record's JSON is itself
 * stored as one JSON string. Encoding starts from finished record text or, through SaveFileWriter,
 * from the account directly; decoding returns the record text, which the caller still has to
 * parse.
 */
#include "userdata/SaveFileFormat.h"

#include <fmt/format.h>

#include <utility>

#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "platform/json/TextWriter.h"
#include "userdata/UserData.h"

namespace userdata {

using platform::engine::Failure;
using platform::engine::Result;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string EncodeSaveFile(std::string_view recordText) {
    std::string file(kByteOrderMark);
    // The record's quotes are escaped, one extra byte each: about a tenth more.
    file.reserve(kByteOrderMark.size() + recordText.size() + recordText.size() / 8 + 2);
    platform::json::AppendQuoted(file, recordText, false);
    return file;
}

std::string_view SaveFileWriter::Write(const UserData& account) {
    // The record's text goes straight into its string, in one pass.
    platform::json::WriteOptions options;
    options.stringLead = kByteOrderMark;
    // The old buffer is handed to Write and the result taken back, which lets its capacity be
    // reused; views from earlier calls end here.
    file_ = platform::json::Write(account, options, std::move(file_));
    return file_;
}

Result<std::string> DecodeSaveFile(std::string_view fileBytes) {
    if (fileBytes.starts_with(kByteOrderMark)) fileBytes.remove_prefix(kByteOrderMark.size());
    try {
        platform::json::Json value = platform::json::Parse(fileBytes);
        // Valid JSON of another kind, such as a bare object, is refused here, before get_ref asks
        // for a string.
        if (!value.is_string()) return Failure{fmt::format("The save file holds {0} instead of a JSON string", value.type_name())};
        return std::move(value.get_ref<std::string&>());
    } catch (const platform::Error& error) {
        return Failure{error.what()};
    }
}

}  // namespace userdata
