#include <gtest/gtest.h>

namespace skills {
namespace GAME_FILE_LOCAL {

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
