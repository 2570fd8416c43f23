/*
 * Refuses to give a configuration id, since this monster has none.
 */
#include "devtools/doubles/TestMonster.h"

#include "devtools/doubles/NotImplemented.h"

namespace devtools {

std::string TestMonster::ConfigId() const { NotImplemented("TestMonster.ConfigId"); }

}  // namespace devtools
