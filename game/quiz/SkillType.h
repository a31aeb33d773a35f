#pragma once
// The actions the hero side can choose in battle, by the number the command menu, the
// quiz and the skill dispatch pass along (also shown in log lines).
#include "game/save/GameIds.h"

namespace jq {

enum class SkillType : int {
    kSkill1 = 1,  // the active hero's own skills 1..3
    kSkill2 = 2,
    kSkill3 = 3,
    kNormalAttack = 9,
    kUnleashed = 10,     // team skill: attack, defence and speed up by the right answers
    kSuperHealing = 11,  // team skill: heals by the right answers
    kSmashBash = 12,     // team skill: a share of the enemy's life by the right answers
};

// The three team skills come last; every number from here on is one.
inline constexpr SkillType kFirstTeamSkill = SkillType::kUnleashed;

}  // namespace jq
