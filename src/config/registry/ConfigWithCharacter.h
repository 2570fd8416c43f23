#pragma once

#include <string>
#include <vector>

#include "config/registry/TableMaps.h"

namespace config {

// A text inside a table row that differs by hero group (an icon, a visual
// path, a text key): one value per hero group 1 to 5.
struct ConfigWithCharacter {
    std::string character11;
    std::string character21;
    std::string character31;
    std::string character41;
    std::string character51;

    static const FieldTable<ConfigWithCharacter>& JsonFields();

    // character11, character21, character41 and character51 for groups 1,
    // 2, 4 and 5 with sub-id 1; character31 for group 3 with any sub-id. Any
    // other pair is logged and answers "null".
    std::string GetInfo(int groupId, int subId) const;
    // The five values in group order 1 to 5.
    std::vector<std::string> GetAllConfig() const;
};

}  // namespace config
