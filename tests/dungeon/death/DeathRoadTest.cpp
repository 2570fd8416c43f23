#include <gtest/gtest.h>

namespace GAME_FILE_LOCAL {}  // namespace GAME_FILE_LOCAL
