/*
 * Answers texts by key from a term table, in one current language held as an index into the
 * table's language list. Switching changes that index alone, so the next read already uses the new
 * language.
 */
#include "av/localization/Localization.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace av {

Localization::Localization(TermTable terms) : terms_(std::move(terms)) {}

std::string Localization::GetString(std::string_view key, bool returnKeyIfEmpty) const {
    return std::string(TextOf(key, returnKeyIfEmpty));
}

std::string_view Localization::TextOf(std::string_view key, bool returnKeyIfEmpty) const {
    // A null pointer means the table does not hold the key. A held term with an empty text is not
    // null, so it returns "" here and does not fall back to the key.
    if (const std::string* text = terms_.Text(current_, key)) return *text;
    return returnKeyIfEmpty ? key : std::string_view();
}

bool Localization::HasLanguage(std::string_view name) const { return terms_.FindLanguage(name).has_value(); }

bool Localization::SetCurrentLanguage(std::string_view name) {
    // Returns before the lookup, so an empty name logs no warning.
    if (name.empty()) return false;
    const auto found = terms_.FindLanguage(name);
    if (!found) {
        core::DLog::LogWarning(fmt::format("Unknown language '{0}': the language stays '{1}'", name, CurrentLanguage()));
        return false;
    }
    // The index comes from FindLanguage, which keeps it within the language list.
    current_ = *found;
    return true;
}

const std::string& Localization::CurrentLanguage() const {
    // Gives the returned reference something lasting to point at when the table has no languages;
    // index 0 would then be out of range.
    static const std::string kNone;
    return terms_.Languages().empty() ? kNone : terms_.Languages()[current_].name;
}

const std::string& Localization::CurrentLanguageCode() const {
    static const std::string kNone;
    return terms_.Languages().empty() ? kNone : terms_.Languages()[current_].code;
}

}  // namespace av
