// The combatant operations, the gauge race and the turn end, on a real battle of the
// main scene (stage 0 during the tutorial: the grass slime at level 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/BattleController.h"
#include "game/battle/CommandMenu.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/StatusBars.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyStats.h"
#include "tests/support/harness.h"

namespace {

using jq::BattleController;
using jq::BattlePhase;
using jq::BattleSide;

struct Fight : ::testing::Test {
    test::GameHarness h{"Lobby", 11};
    BattleController* battle = nullptr;
    jq::Party* party = nullptr;
    jq::Enemy* foe = nullptr;

    void SetUp() override {
        battle = h.find("GameControl/BattleControl")->get<BattleController>();
        h.frames(2);
        ASSERT_TRUE(battle->start_battle(0));
        h.seconds(3.0);
        party = battle->hero_party;
        foe = battle->current_enemy;
        ASSERT_NE(foe, nullptr);
        // Wait for the first hero turn (nothing else runs while the menu is open), then
        // hold the race: these tests drive the operations themselves.
        for (int i = 0; i < 1200 && !h.find("BattleCanvas/Command/Main")->active_in_hierarchy(); ++i)
            h.frames(1);
        ASSERT_TRUE(h.find("BattleCanvas/Command/Main")->active_in_hierarchy());
        battle->hold_gauges(true);
    }
    std::string last_damage_text(int type) {
        // The newest shown text of a kind: the pools hand out their oldest copy first.
        eng::Node* holder = h.find("GameControl/DamageTextControl");
        std::string text;
        for (size_t i = 0; i < holder->child_count(); ++i) {
            eng::Node* n = holder->child(i);
            if (n->name() == "Text" + std::to_string(type) && n->active_self()) {
                text = n->child(0)->get<eng::Text>()->shown_text();
            }
        }
        return text;
    }
};

struct HitCase {
    const char* name;
    int life;
    int value;
    bool critical;
    int expected_life;
};

TEST_F(Fight, HitsTakeAtLeastOneAndCriticalsRoundUp) {
    const HitCase cases[] = {
        {"plain 0 takes 1", 60, 0, false, 59},    {"plain -5 takes 1", 60, -5, false, 59},
        {"plain 12", 60, 12, false, 48},          {"critical 1 takes 2", 60, 1, true, 58},
        {"critical 7 takes 11", 60, 7, true, 49}, {"never below 0", 5, 30, false, 0},
    };
    for (const auto& c : cases) {
        foe->hp(c.life);
        foe->take_hit(c.value, c.critical);
        EXPECT_EQ(foe->hp(), c.expected_life) << c.name;
        if (foe->hp() == 0) break;  // the last case ends the battle
    }
    EXPECT_EQ(battle->phase(), BattlePhase::kWon);
}

TEST_F(Fight, FloatingNumbersShowTheirKind) {
    foe->take_plain_hit(12);
    EXPECT_EQ(last_damage_text(3), "-12");
    party->hp(100);
    party->heal(25);
    EXPECT_EQ(last_damage_text(0), "+25");
    foe->take_hit(20, true);
    EXPECT_EQ(last_damage_text(4), "CRITICAL\n-30");
    foe->hp(foe->max_hp);
    foe->take_poison(7);
    EXPECT_EQ(last_damage_text(2), "POSION\n-7");
    h.store().set_int("Item_10", 1);
    battle->command_menu->use_item(10);  // the mana item
    EXPECT_EQ(last_damage_text(1), "MANA\n5");
}

TEST_F(Fight, OperationsReportToTheirMissionsAndAchievements) {
    // The pages log every report they are given, in order.
    auto reports = [&] {
        std::vector<std::string> out;
        for (const std::string& line : h.engine().log().lines()) {
            if (line.rfind("日常任務回報-", 0) == 0 || line.rfind("成就回報-", 0) == 0) out.push_back(line);
        }
        return out;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a critical hit", [&] { foe->take_hit(5, true); }, {"日常任務回報-9,+1", "成就回報-13,+1"}},
        {"a plain hit", [&] { foe->take_hit(5, false); }, {}},
        {"poison", [&] { foe->take_poison(7); }, {"成就回報-11,+7"}},
        {"mana spent, the clamped part too",
         [&] {
             party->mp(1);
             party->change_mana(-2);
         },
         {"日常任務回報-13,+2"}},
        {"mana spent by the enemy", [&] { foe->change_mana(-1); }, {"日常任務回報-13,+1"}},
        {"mana gained", [&] { party->change_mana(3); }, {}},
        {"a heal", [&] { party->heal(5); }, {}},
        {"kimchi eaten in battle",
         [&] {
             h.store().set_int("Item_6", 1);
             battle->command_menu->use_item(6);
         },
         {"成就回報-12,+1", "日常任務回報-4,+1"}},
        {"another item used",
         [&] {
             h.store().set_int("Item_2", 1);
             battle->command_menu->use_item(2);
         },
         {"日常任務回報-4,+1"}},
    };
    for (const Case& c : cases) {
        foe->hp(foe->max_hp);
        party->hp(party->max_hp / 2);
        h.engine().log().clear();
        c.act();
        EXPECT_EQ(reports(), c.lines) << c.what;
    }
}

TEST_F(Fight, HealsAreCutWhileInjuredAndNeverHealTheDead) {
    struct InjuredHeal {
        int heal;
        int healed;
    };
    // 30 % rounded up from the exact value: the single-precision product of 200 and
    // 0.3 is a hair over 60 and would round up to 61.
    const InjuredHeal cases[] = {{200, 60}, {100, 30}, {10, 3}, {1, 1}, {101, 31}, {7, 3}, {1000, 300}};
    const int max_hp = party->max_hp;
    party->max_hp = 100000;
    party->counters->injured(2);
    for (const InjuredHeal& c : cases) {
        party->hp(100);
        party->heal(c.heal);
        EXPECT_EQ(party->hp(), 100 + c.healed) << "a heal of " << c.heal << " while injured";
    }
    party->max_hp = max_hp;
    party->hp(100);
    party->counters->injured(0);
    party->heal(50000);
    EXPECT_EQ(party->hp(), party->max_hp);
    party->heal(-5);
    EXPECT_EQ(party->hp(), party->max_hp) << "a non-positive heal does nothing";
}

TEST_F(Fight, ManaStaysWithinZeroAndFive) {
    party->mp(1);
    party->change_mana(-2);
    EXPECT_EQ(party->mp(), 0);
    party->mp(4);
    party->change_mana(3);
    EXPECT_EQ(party->mp(), 5);
}

TEST_F(Fight, DangerLineColoursTheBarAndShowsTheBlood) {
    party->max_hp = 300;
    ASSERT_EQ(party->danger_hp(), 105);
    party->hp(106);
    EXPECT_FALSE(battle->danger_tint->active_self());
    party->hp(105);
    EXPECT_TRUE(battle->danger_tint->active_self());
    EXPECT_EQ(party->bars->hp_bar->color(), party->danger_life_color);
}

TEST_F(Fight, CountersFloorAtZeroAndShowTheirIcons) {
    party->counters->attack_up(-1);
    EXPECT_EQ(party->counters->attack_up(), 0);
    EXPECT_FALSE(party->counters->icons[jq::StatusCounters::kAttackUp]->active_self());
    party->counters->poison(3);
    EXPECT_TRUE(party->counters->icons[jq::StatusCounters::kPoison]->active_self());
    EXPECT_EQ(party->counters->icons[jq::StatusCounters::kPoison]->child(0)->get<eng::Text>()->text(), "3");
}

TEST_F(Fight, PoisonOnTheEnemyHealsThePartyWhenYelimLeads) {
    h.store().set_int("UnlockChar_2", 1);  // only an unlocked hero leads
    h.store().set_int("Leader", 2);
    h.store().set_int("Lv", 12);
    foe->hp(60);
    party->hp(100);
    foe->take_poison(10);
    EXPECT_EQ(foe->hp(), 50);
    EXPECT_EQ(party->hp(), 104) << "ceil(0.32 x 10)";
    EXPECT_TRUE(h.engine().log().contains("劇毒饗宴"));
}

TEST_F(Fight, GaugesRaceInTheFixedStepAndHeroesWinTies) {
    struct Race {
        float hero_speed, enemy_speed;
        int steps;          // fixed steps until a side acts
        bool heroes;        // who acts
        float enemy_gauge;  // the enemy's gauge when the heroes act
    };
    // 440 and 400 per second (SPD 110 and 100 at factor 4): the heroes reach 300 on the
    // 35th step of 0.02 s (308 set to 300) while the enemy stands at 280. Equal speeds
    // cross together: the heroes act and the enemy is held at 299.
    const Race races[] = {{440, 400, 35, true, 280}, {500, 500, 30, true, 299}, {300, 440, 35, false, 0}};
    for (const auto& r : races) {
        // A heroes' turn left open by the last race (or the fixture) ends as its menu would.
        if (battle->hero_acting()) {
            battle->compute_speeds();
            h.seconds(0.4);
        }
        ASSERT_EQ(battle->phase(), BattlePhase::kRacing);
        battle->party_gauge_value = battle->foe_gauge_value = 0;
        battle->party_speed = r.hero_speed;
        battle->foe_speed = r.enemy_speed;
        foe->hp(foe->max_hp);
        battle->hold_gauges(false);
        int steps = 0;
        while (battle->phase() == BattlePhase::kRacing && steps < 100) {
            h.frames(1, 0.02);
            ++steps;
        }
        battle->hold_gauges(true);
        EXPECT_EQ(steps, r.steps);
        ASSERT_EQ(battle->phase(), BattlePhase::kActing);
        EXPECT_EQ(battle->turn_side() == BattleSide::kHero, r.heroes);
        if (r.heroes) {
            EXPECT_NEAR(battle->foe_gauge_value, r.enemy_gauge, 0.01f);
        }
        h.seconds(4.0);  // let an enemy turn play out
        battle->command_menu->hide_menus();
    }
}

TEST_F(Fight, SpeedBonusCountsAtTheTurnEndThatUsesItUp) {
    party->speed = 110;
    party->counters->speed_up(1);
    ASSERT_TRUE(battle->hero_acting());
    battle->compute_speeds();
    EXPECT_FLOAT_EQ(battle->party_speed, 550.0f) << "factor 5 while the bonus lasts";
    h.seconds(0.4);
    EXPECT_EQ(party->counters->speed_up(), 0) << "the turn end lowers it";
    battle->compute_speeds();
    EXPECT_FLOAT_EQ(battle->party_speed, 440.0f);
}

TEST_F(Fight, PoisonStrikesAtTheTurnEndButNeverAfterTheEnd) {
    foe->attack = 40;
    foe->hp(60);
    foe->counters->poison(2);
    // The heroes' turn on show ends first, then the enemy holds one.
    battle->compute_speeds();
    h.seconds(0.4);
    ASSERT_TRUE(battle->begin_turn(BattleSide::kFoe));
    battle->compute_speeds();
    h.seconds(0.9);
    EXPECT_EQ(foe->hp(), 44) << "40 % of its own attack";
    EXPECT_EQ(foe->counters->poison(), 1);
    // The party falls during the enemy's next turn: its end strikes no more.
    ASSERT_TRUE(battle->begin_turn(BattleSide::kFoe));
    party->hp(0);
    ASSERT_EQ(battle->phase(), BattlePhase::kLost);
    battle->compute_speeds();
    h.seconds(0.9);
    EXPECT_EQ(foe->hp(), 44);
    EXPECT_EQ(foe->counters->poison(), 1);
}

TEST_F(Fight, ItemsInBattle) {
    struct ItemCase {
        const char* name;
        int item;
        int leader;
        bool injured;
        int life_gain;  // on a party at 100 life, -1: unchanged
    };
    // PHYSICAL 61: kimchi heals ceil(15.25) + 10 = 26 (8 while injured), the soup 101 and
    // clears the afflictions first, so the heal is whole.
    const ItemCase cases[] = {
        {"kimchi", 6, 1, false, 26},   {"kimchi injured", 6, 1, true, 8}, {"rice cake", 7, 1, false, 51},
        {"bibimbap", 8, 1, false, 76}, {"chicken soup", 9, 1, true, 101},
    };
    for (const auto& c : cases) {
        h.store().set_int("UnlockChar_" + std::to_string(c.leader), 1);
        h.store().set_int("Leader", c.leader);
        h.store().set_int("Item_" + std::to_string(c.item), 3);
        party->vitality = 61;
        party->hp(100);
        party->counters->injured(c.injured ? 2 : 0);
        party->counters->poison(c.item == 9 ? 2 : 0);
        battle->command_menu->use_item(c.item);
        EXPECT_EQ(party->hp() - 100, c.life_gain) << c.name;
        EXPECT_EQ(h.store().get_int("Item_" + std::to_string(c.item)), 2) << c.name << " is used up first";
    }
    EXPECT_EQ(party->counters->poison(), 0);
    EXPECT_EQ(party->counters->injured(), 0);

    h.store().set_int("Item_5", 1);
    party->counters->attack_up(0);
    battle->command_menu->use_item(5);
    EXPECT_EQ(party->counters->attack_up(), 2) << "barbeque with Jaeyeol leading: two turns of attack-up";
    const int props = battle->quiz_panel->score.items_used;
    h.store().set_int("Item_10", 1);
    party->mp(0);
    battle->command_menu->use_item(10);
    EXPECT_EQ(party->mp(), 5);
    EXPECT_EQ(battle->quiz_panel->score.items_used, props)
        << "the mana item is not counted against the score";
}

TEST_F(Fight, TextPoolsGrowToTheLargestBurstAndShakesEndAtRest) {
    auto* texts = h.find("GameControl/DamageTextControl")->get<jq::FloatingTextPool>();
    h.seconds(1.6);  // every text shown so far has gone back to its pool
    ASSERT_EQ(texts->created(jq::FloatingTextKind::kHit), 5u) << "five plain-hit texts are made in advance";
    foe->hp(60);
    for (int i = 0; i < 6; ++i) foe->take_plain_hit(1);
    EXPECT_EQ(texts->created(jq::FloatingTextKind::kHit), 6u) << "a sixth is made for the burst";
    h.seconds(1.6);
    EXPECT_EQ(texts->pool_size(jq::FloatingTextKind::kHit), 6u) << "and stays in the pool";
    foe->take_plain_hit(1);
    EXPECT_EQ(texts->created(jq::FloatingTextKind::kHit), 6u);

    eng::Node& view = battle->node();
    const eng::Vec2 rest = view.position();
    foe->take_plain_hit(1);
    h.frames(2);
    foe->take_hit(1, true);
    h.frames(1);
    EXPECT_NE(view.position(), rest);
    h.seconds(0.2);
    EXPECT_EQ(view.position(), rest) << "the view comes to rest exactly where it was";
}

TEST(EnemyValues, FormulasInSinglePrecision) {
    jq::EnemyStats v;
    struct Case {
        int number, lv, life, attack, speed;
    };
    // Level 10 grass slime: 300 x 1.1 is exactly 330 in single precision; level 1: 98,
    // 58, 87.
    const Case cases[] = {{0, 10, 330, 72, 99}, {0, 1, 98, 58, 87}};
    for (const auto& c : cases) {
        EXPECT_EQ(v.max_hp(c.number, c.lv, false), c.life);
        EXPECT_EQ(v.attack(c.number, c.lv), c.attack);
        EXPECT_EQ(v.speed(c.number, c.lv), c.speed);
    }
    EXPECT_EQ(v.max_hp(0, 10, true), 60) << "during the tutorial every enemy has 60 life";
}

}  // namespace

// A turn's burst of floating texts on both sides, as drawn over their lifetime: no text
// covers another or a life or mana bar.
TEST_F(Fight, FloatingTextsCoverNeitherEachOtherNorTheBars) {
    auto& pool = *h.find("GameControl/DamageTextControl")->get<jq::FloatingTextPool>();
    h.seconds(1.6);  // the texts of the turn's start are gone
    party->max_hp = 100000;
    party->hp(1000);
    foe->max_hp = 100000;
    foe->hp(100000);
    const eng::Vec2 p = party->local_position();
    pool.show_number({p.x, p.y + 0.8f}, jq::FloatingTextKind::kMana, 4);
    pool.show_status({p.x, p.y + 0.8f}, true, "攻擊上升");
    pool.show_status({p.x, p.y + 0.8f}, true, "暴擊上升");
    party->heal(77);
    foe->take_hit(33, false);
    foe->take_hit(44, true);
    // Each text's lines, by what they read.
    const std::vector<std::vector<std::string>> texts = {{"MANA", "4"}, {"攻擊上升"}, {"暴擊上升"},
                                                         {"+77"},       {"-33"},      {"CRITICAL", "-66"}};
    auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return std::abs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
               std::abs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
    };
    const eng::Color bar_back = eng::Color::rgb(0x3B2A4A);
    h.frames(1);
    int frames_checked = 0;
    for (int frame = 0; frame < 85; frame += 4) {
        const auto& cmds = h.engine().draw_list().cmds;
        std::vector<eng::Rect> bars;
        std::vector<std::vector<eng::Rect>> lines(texts.size());
        for (const eng::DrawCmd& c : cmds) {
            if (c.kind == eng::DrawKind::kRect && c.color == bar_back && c.dst.size.x > 5 * c.dst.size.y)
                bars.push_back(c.dst);
            // The floating sizes, by their fills (an outlined text's strokes come first).
            if (c.kind != eng::DrawKind::kText || c.font_size < 30 || c.outline > 0) continue;
            for (size_t t = 0; t < texts.size(); ++t) {
                if (std::find(texts[t].begin(), texts[t].end(), c.text) != texts[t].end())
                    lines[t].push_back(c.dst);
            }
        }
        ASSERT_EQ(bars.size(), 4u) << "both sides' life and mana bars";
        for (size_t t = 0; t < texts.size(); ++t) {
            ASSERT_EQ(lines[t].size(), texts[t].size()) << texts[t].front() << " at frame " << frame;
            for (const eng::Rect& line : lines[t]) {
                for (const eng::Rect& bar : bars)
                    EXPECT_FALSE(overlap(line, bar)) << texts[t].front() << " on a bar at frame " << frame;
                for (size_t u = t + 1; u < texts.size(); ++u) {
                    for (const eng::Rect& other : lines[u]) {
                        EXPECT_FALSE(overlap(line, other))
                            << texts[t].front() << " on " << texts[u].front() << " at frame " << frame;
                    }
                }
            }
        }
        ++frames_checked;
        h.frames(4);
    }
    EXPECT_GT(frames_checked, 15);
}
