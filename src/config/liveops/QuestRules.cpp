/*
 * Parses quests' properties strings into rules and maps rules and metrics from JSON.
 * ParsePropertiesStrings hands each string to ParseRule, which splits it at spaces and reads the
 * tokens by position. Each read runs inside Try, so a malformed part is logged by name before the
 * error reaches the caller.
 */
#include "config/liveops/QuestRules.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

// Keeps empty pieces and gives one piece more than there are separators: "a;;b" gives "a", "" and
// "b", and an empty text gives a single empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// The token at `position` (from 1) of the split string.
const std::string& Token(const std::vector<std::string>& tokens, size_t position) {
    // Positions start at 1; a position of 0 would pass this check and index out of range.
    if (position > tokens.size()) {
        throw core::FormatError(fmt::format("The string has {0} tokens; token {1} is missing", tokens.size(), position));
    }
    return tokens[position - 1];
}

// The text between the token's first "=" and the next one (or the end).
std::string ValueOf(const std::string& token) {
    // "c=a=b" gives "a". "c=" passes with an empty value, which PlainInteger refuses but
    // NonEmptyPieces turns into an empty list.
    const auto pieces = Split(token, '=');
    if (pieces.size() < 2) throw core::FormatError(fmt::format("The token '{0}' has no '='", token));
    return pieces[1];
}

std::string LabelOf(const std::string& token) {
    const auto at = token.find('=');
    if (at == std::string::npos) throw core::FormatError(fmt::format("The token '{0}' has no '='", token));
    return token.substr(0, at);
}

// A plain decimal 32-bit integer: an optional "-" and digits, nothing else.
int32_t PlainInteger(const std::string& text) {
    int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Comparing end with last refuses trailing characters such as "30x"; from_chars itself reports
    // 2147483648 as out of range and doesn't take a leading "+" or space.
    if (text.empty() || error != std::errc{} || end != last) {
        throw core::FormatError(fmt::format("'{0}' is not a 32-bit integer", text));
    }
    return value;
}

std::vector<std::string> NonEmptyPieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (auto& piece : Split(text, ';')) {
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

// "g=4 c=4005 gt=30 i=0 t=daily" gives group 4, cookies {"4005"}, rule "gt" with value 30, and
// initial value 0. The reads run in token order, so the first bad part is the one logged; tokens
// after the fifth are ignored.
PropertyItem ParseRule(int32_t questId, const std::string& properties) {
    const auto tokens = Split(properties, ' ');
    PropertyItem rule;
    rule.id = questId;
    rule.SetGroup(Try("group", properties, [&] { return PlainInteger(ValueOf(Token(tokens, 1))); }));
    rule.cookies = Try("cookies", properties, [&] { return NonEmptyPieces(ValueOf(Token(tokens, 2))); });
    rule.activationRule = Try("activation rule", properties, [&] { return LabelOf(Token(tokens, 3)); });
    rule.activationValue =
        Try("activation value", properties, [&] { return PlainInteger(ValueOf(Token(tokens, 3))); });
    rule.initValue = Try("init value", properties, [&] { return PlainInteger(ValueOf(Token(tokens, 4))); });
    // Run for its errors alone: the result is dropped, but a missing fifth token or one without
    // "=" still throws.
    Try("tags", properties, [&] { return Split(ValueOf(Token(tokens, 5)), ';'); });
    return rule;
}

}  // namespace

// The group isn't mapped, so a rule read from JSON has group 0 until SetGroup is called.
const FieldTable<PropertyItem>& PropertyItem::JsonFields() {
    using S = PropertyItem;
    static const auto fields = FieldTable<S>("PropertyItem")
                                   .Field("id", &S::id)
                                   .Field("cookies", &S::cookies)
                                   .Field("activationRule", &S::activationRule)
                                   .Field("activationValue", &S::activationValue)
                                   .Field("initValue", &S::initValue);
    return fields;
}

// The rule name is first checked here; parsing accepts any label, so an unknown one surfaces only
// on this call.
ActRule PropertyItem::ActivationRule() const { return helpers::EnumParseUtils::ParseStrict<ActRule>(activationRule); }

const FieldTable<MetricItem>& MetricItem::JsonFields() {
    using S = MetricItem;
    static const auto fields = FieldTable<S>("MetricItem").Field("id", &S::id).Field("propertyGroup", &S::propertyGroup);
    return fields;
}

// Repeats are kept: a quest with two rules in one group is listed twice.
void MetricItem::AddPropertyId(int32_t id) { propertyIds_.push_back(id); }

void LogPropertyParseError(std::string_view part, std::string_view properties) {
    std::string message;
    std::string trace;
    try {
        // Rethrows the exception in flight to learn its type, so this must be called from within a
        // catch block; with none being handled, the program terminates.
        throw;
    } catch (const core::GameError& error) {
        message = error.what();
        trace = error.Trace();
    } catch (const std::exception& error) {
        message = error.what();
        // Other exceptions carry no trace of their own, so this one shows the logging point, not
        // where the error was thrown.
        trace = core::CaptureStackTrace();
    }
    core::DLog::LogError(fmt::format("Error parsing '{0}' for property '{1}'.\nError message:\n{2}\n{3}", part,
                                     properties, message, trace));
}

QuestRules ParsePropertiesStrings(int32_t questId, const std::optional<std::vector<std::string>>& properties) {
    if (!properties) throw core::NullReferenceError("properties is null");
    QuestRules rules;
    for (const auto& text : *properties) {
        // Both lists grow together, keeping index i of one matched to index i of the other. Two
        // strings for quest 7 give the ids {7, 7}.
        rules.PropertyIds.push_back(questId);
        rules.PropertyItems.push_back(ParseRule(questId, text));
    }
    return rules;
}

}  // namespace config
