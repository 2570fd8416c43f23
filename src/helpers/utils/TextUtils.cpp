#include "helpers/utils/TextUtils.h"

#include <fmt/format.h>

#include <iterator>

namespace helpers::Utils {
namespace {

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text of a group-sub(-skill) key, in a buffer of its own.
fmt::memory_buffer GroupSubSkillIdText(int groupId, int subId, int third) {
    fmt::memory_buffer text;
    if (third == -1) {
        fmt::format_to(std::back_inserter(text), "{}_{}", groupId, subId);
    } else {
        fmt::format_to(std::back_inserter(text), "{}_{}_{}", groupId, subId, third);
    }
    return text;
}

}  // namespace

std::string GetGroupSubSkillId(int groupId, int subId, int third) {
    return fmt::to_string(GroupSubSkillIdText(groupId, subId, third));
}

bool IsGroupSubSkillId(std::string_view key, int groupId, int subId, int third) {
    const fmt::memory_buffer text = GroupSubSkillIdText(groupId, subId, third);
    return key == std::string_view(text.data(), text.size());
}

std::string GetCharacterTemplatePath(int groupId, int id) {
    return fmt::format("Characters/Group_{0}/{1}/{0}_{1}_Prefab", groupId, id);
}

std::string NumberQuantityFormat(int32_t number) {
    std::string digits = std::to_string(number);
    if (number < 1000) return digits;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FirstLetterUpcase(std::string_view text) {
    std::string result(text);
    for (size_t i = 0; i < result.size(); ++i) result[i] = i == 0 ? ToUpper(result[i]) : ToLower(result[i]);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToLower(c);
    return result;
}

std::string UppercaseWords(std::string_view text) {
    std::string result(text);
    for (size_t i = 0; i < result.size(); ++i) {
        const bool wordStart = i == 0 || result[i - 1] == ' ';
        result[i] = wordStart ? ToUpper(result[i]) : ToLower(result[i]);
    }
    return result;
}

}  // namespace helpers::Utils
