#pragma once
// The values of the heroes' skills that go beyond the shared attack value: each is a
// plain function of what the skill reads at its first step, in single precision.
namespace jq::hero_skill {

// Jaeyeol's savage swing costs a fifth of the party's life, rounded in the party's
// favour, and never the last point: max(1, ceil(life x 0.8)).
int jaeyeol_life_after_cost(int life);
// Queen's royal guard: max(0.2, enemy gauge x 0.0028) per sting.
float queen_sting_factor(float enemy_gauge);
// Queen's royal jelly: each of its four heals is ceil(VIT x 0.5).
int queen_honey_heal(int vit);
// Yelim's poison mist: poison stacks for the right answers of the round (0, 1, 3, 5).
int yelim_stacks(int right_in_series);
// Yelim's poison burst: max(1, ceil(quiz_factor x (attack x 0.5) x enemy poison rounds)).
int yelim_burst(float quiz_factor, int attack, int enemy_poison);
// Nora's lightning: one side's share, clamp(SPD x 0.003 (x 1.25 with speed-up), 0.25, 0.6).
float nora_speed_share(int speed, bool speed_up);
// Nora's pickpocket: gold = enemy level x 7 on a critical hit, else x the draw 1..7.
int nora_gold(int enemy_level, bool critical, int draw);
// NineTail's crimson backlash: (enemy life / max life) x 0.7 + 0.3.
float tamamo_lotus_factor(int hp, int max_hp);
// NineTail's blizzard: right answers of the battle x 0.03 + 0.25.
float tamamo_blizzard_factor(int right_in_battle);
// NineTail's soul taking succeeds on a draw 0..99 below CS x 0.5 + 9, never on a boss.
bool tamamo_soul_taken(int draw, int right_in_battle, bool boss);

}  // namespace jq::hero_skill
