#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Identifiers, paths and display texts built from numbers and names.
namespace helpers::Utils {

// "2_1" for (2, 1, -1); "4_1_1002" for (4, 1, 1002).
std::string GetGroupSubSkillId(int groupId, int subId, int third = -1);
// Whether the key is GetGroupSubSkillId(groupId, subId, third), checked
// without building the text on the heap.
bool IsGroupSubSkillId(std::string_view key, int groupId, int subId, int third);

// "Characters/Group_2/1/2_1_Prefab" for (2, 1).
std::string GetCharacterTemplatePath(int groupId, int id);

// Plain decimal below 1000 (every negative number too), else with ","
// between thousands: "999", "-5000", "1,000", "2,147,483,647".
std::string NumberQuantityFormat(int32_t number);

// The first character upper-case and the rest lower-case ("sWORD" ->
// "Sword"). Case changes only ASCII letters; other characters are kept.
std::string FirstLetterUpcase(std::string_view text);

// The text lower-cased, with its first letter and every letter after a
// blank upper-cased ("the DARK knight" -> "The Dark Knight"). ASCII letters
// only, as above.
std::string UppercaseWords(std::string_view text);

// The text with its ASCII letters lower-cased ("Power" -> "power").
std::string LowerCase(std::string_view text);

}  // namespace helpers::Utils
