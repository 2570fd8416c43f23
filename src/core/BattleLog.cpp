/*
 * Holds the battle log's switch and marks each line before DLog, whose own information switch can
 * still drop it.
 */
#include "core/BattleLog.h"

#include <atomic>
#include <string>

#include "core/DLog.h"

namespace core {
namespace {

std::atomic<bool> battleLogOn{false};

}  // namespace

bool BattleLog::On() { return battleLogOn; }

void BattleLog::SetOn(bool on) { battleLogOn = on; }

void BattleLog::WriteLine(std::string_view line) { DLog::Log(std::string("[battle] ").append(line)); }

}  // namespace core
