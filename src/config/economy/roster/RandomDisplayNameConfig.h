#pragma once

#include <string>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

struct RandomDisplayFirstNameValue {
    std::string firstName;
};

struct RandomDisplayLastNameValue {
    std::string lastname;
};

// The first names from which random display names and the raid
// leaderboard's placeholder players are made. The mapper fills nothing: the
// post-load step reads the entries of "firstNames" in text order, each
// object's "firstName". It never fails: an error is logged as "parse random
// name config error: " and the names read before it stay.
class RandomDisplayNameConfig : public IConfig {
public:
    static const TableType& Type();
    static const FieldTable<RandomDisplayNameConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    const std::vector<RandomDisplayFirstNameValue>& GetFirstNames() const { return m_firstName; }
    // Nothing fills it.
    const std::vector<RandomDisplayLastNameValue>& GetLastName() const { return m_lastName; }

private:
    std::vector<RandomDisplayFirstNameValue> m_firstName;
    std::vector<RandomDisplayLastNameValue> m_lastName;
};

}  // namespace config
