/*
 * Reads a whole table file from data/config under the source folder compiled in as
 * GAME_SOURCE_DIR, whatever the working directory is.
 */
#include "support/config/ShippedTableText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

std::string ShippedTableText(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + name + ".json");
    if (!file) throw std::runtime_error("No shipped table " + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace test_support
