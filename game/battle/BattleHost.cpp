/*
 * Stateless helpers for the screens around a battle: which stages hold a boss, and whole numbers
 * written with commas.
 */
#include "game/battle/BattleHost.h"

namespace jq {

bool BattleHost::is_boss_stage(int x) { return x == 3 || x == 6 || x == 8 || x == 11 || x == 13 || x == 15; }

std::string BattleHost::with_thousands(int64_t value) {
    const bool negative = value < 0;
    // Adding 1 before negating keeps the smallest int64_t from overflowing; the 1 returns in
    // unsigned arithmetic.
    uint64_t magnitude = negative ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}

}  // namespace jq
