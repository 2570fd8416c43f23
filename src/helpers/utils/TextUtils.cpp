#include "helpers/utils/TextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/memory/ThreadSpares.h"

namespace helpers::Utils {
namespace {

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text of a group-sub(-skill) key, in a fixed buffer: three ints and two
// underscores need at most 3 * 11 + 2 characters. Plain decimal, as "{}"
// prints an int, written without a format string to parse on every call.
class GroupSubSkillIdText {
public:
    GroupSubSkillIdText(int groupId, int subId, int third) {
        Append(groupId);
        *end++ = '_';
        Append(subId);
        if (third == -1) return;
        *end++ = '_';
        Append(third);
    }
    GroupSubSkillIdText(const GroupSubSkillIdText&) = delete;
    GroupSubSkillIdText& operator=(const GroupSubSkillIdText&) = delete;

    std::string_view View() const { return {text.data(), static_cast<size_t>(end - text.data())}; }

private:
    void Append(int number) { end = std::to_chars(end, text.data() + text.size(), number).ptr; }

    std::array<char, 36> text{};
    char* end = text.data();
};

}  // namespace

std::string GetGroupSubSkillId(int groupId, int subId, int third) {
    return std::string(GroupSubSkillIdText(groupId, subId, third).View());
}

bool IsGroupSubSkillId(std::string_view key, int groupId, int subId, int third) {
    return key == GroupSubSkillIdText(groupId, subId, third).View();
}

std::string GetCharacterTemplatePath(int groupId, int id) {
    // Made for every monster spawn and handed back by the load that reads
    // it: written in a fixed buffer (two ints twice and the words need at
    // most 72 characters), then into the room of an ended path.
    std::array<char, 80> chars;
    const auto written =
        fmt::format_to_n(chars.data(), chars.size(), "Characters/Group_{0}/{1}/{0}_{1}_Prefab", groupId, id);
    return platform::memory::TakeSpareText(std::string_view(chars.data(), std::min(written.size, chars.size())));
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
