#include "helpers/utils/TextUtils.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <string_view>

namespace helpers::Utils {
namespace {

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Room for three numbers of up to 11 characters ("-2147483648") and two
// separators.
using GroupSubSkillIdBuffer = std::array<char, 36>;

// The text of a group-sub(-skill) key, written into the buffer: the plain
// decimal numbers joined by "_". Battles look keys up often, so this stays
// a few character writes.
std::string_view GroupSubSkillIdText(int groupId, int subId, int third, GroupSubSkillIdBuffer& text) {
    char* const last = text.data() + text.size();
    char* end = std::to_chars(text.data(), last, groupId).ptr;
    *end++ = '_';
    end = std::to_chars(end, last, subId).ptr;
    if (third != -1) {
        *end++ = '_';
        end = std::to_chars(end, last, third).ptr;
    }
    return {text.data(), static_cast<std::size_t>(end - text.data())};
}

}  // namespace

std::string GetGroupSubSkillId(int groupId, int subId, int third) {
    GroupSubSkillIdBuffer text;
    return std::string(GroupSubSkillIdText(groupId, subId, third, text));
}

bool IsGroupSubSkillId(std::string_view key, int groupId, int subId, int third) {
    GroupSubSkillIdBuffer text;
    return key == GroupSubSkillIdText(groupId, subId, third, text);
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
