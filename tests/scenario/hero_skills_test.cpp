// Every skill of every hero chosen through the command menu of a real battle, headless,
// with its quiz answered where it asks one: the skill's mana is paid, its own sound
// plays, attack skills hurt the enemy, and the turn goes back to the race. Jieun's
// elements report their daily missions, and NineTail's passive leaves injury rounds.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

using jq::BattleController;

struct Skill {
    const char* sound;  // a sound only this skill plays
    int cost;
    bool hits;  // whether it hurts the enemy
};
// Per hero, skills 1..3.
const std::array<std::array<Skill, 3>, 6> kSkills = {{
    {{{"Jieun/Jieun_Skill_1", 3, true}, {"Jieun/Jieun_Skill_2", 3, true}, {"Jieun/Jieun_Skill_3", 3, true}}},
    {{{"Jaeyeol/Jaeyeol_Skill_1", 1, true},
      {"Jaeyeol/Jaeyeol_Skill_2", 1, false},
      {"Jaeyeol/Jaeyeol_Skill_3", 4, false}}},
    {{{"Yelim/Yelim_Skill_1", 2, false},
      {"Yelim/Yelim_Skill_2", 3, true},
      {"Enemy_5/Poison_Explode_B", 4, true}}},
    {{{"Nora/Nora_Skill_1", 2, true}, {"Nora/Nora_Lightning", 3, true}, {"Nora/Nora_Skill_3", 4, false}}},
    {{{"Queen/Queen_Skill_1", 3, true}, {"Queen/Queen_Skill_2", 4, true}, {"Queen/Queen_Skill_3", 4, false}}},
    {{{"Tamamo/Tamamo_Boom", 3, true},
      {"Tamamo/Tamamo_Skill_Ice", 3, true},
      {"Tamamo/Tamamo_Skill_3", 1, true}}},
}};

struct PartyDriver : battle_test::BattleDriver {
    explicit PartyDriver(int hero)
        : BattleDriver(9, {{"Teaching", 999},
                           {"DoubleCheck", 1},
                           {"UnlockChar_" + std::to_string(hero), 2},
                           {"Leader", hero},
                           {"Item_3", 3}}) {}
    int log_count(const std::string& line) { return h.log_count(line); }
    bool handed_back() { return battle->party_gauge_value < 299.0f; }
    // Chooses skill `s` and answers its questions, if it asks any, all right.
    void use(int s) {
        press("BattleCanvas/Command/Main/Attack");
        press("BattleCanvas/Command/Skill/Heroes/Skill" + std::to_string(s));
        // Answered once the panel has opened far enough to be tapped.
        auto ready = [&] {
            return battle->quiz_panel->score.accepting_answer && shown("BattleCanvas/Quiz") &&
                   h.touchable("BattleCanvas/Quiz/Options/Option" +
                               std::to_string(battle->quiz_panel->score.right_button));
        };
        for (int q = 0; q < 3; ++q) {
            if (!wait_for([&] { return ready() || handed_back(); }, 10.0) || !ready()) break;
            press("BattleCanvas/Quiz/Options/Option" +
                  std::to_string(battle->quiz_panel->score.right_button));
        }
    }
};

TEST(HeroSkills, EveryHeroUsesEachOfItsSkillsInBattle) {
    for (int hero = 0; hero < 6; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        PartyDriver p(hero);
        ASSERT_TRUE(p.battle->start_battle(12));
        for (int s = 1; s <= 3; ++s) {
            SCOPED_TRACE("skill " + std::to_string(s));
            ASSERT_TRUE(p.wait_for([&] { return p.hero_turn(); }, 60.0));
            jq::Party& party = *p.battle->hero_party;
            jq::Enemy& foe = *p.battle->current_enemy;
            ASSERT_EQ(party.active_hero(), hero);
            party.max_hp = 100000;
            party.hp(100000);
            party.mp(5);
            party.counters->silence(0);
            foe.max_hp = 100000;  // no skill ends the battle before the next one is tried
            foe.hp(100000);
            const Skill& k = kSkills[static_cast<size_t>(hero)][static_cast<size_t>(s - 1)];
            const int missions_before = p.log_count("日常任務回報-" + std::to_string(9 + s) + ",+1");
            ASSERT_FALSE(p.h.sound_played("SE/" + std::string(k.sound)));
            p.use(s);
            ASSERT_TRUE(p.wait_for([&] { return p.handed_back(); }, 15.0)) << "the turn is handed back";
            EXPECT_EQ(party.mp(), 5 - k.cost);
            EXPECT_TRUE(p.h.sound_played("SE/" + std::string(k.sound)));
            if (k.hits) {
                EXPECT_LT(foe.hp(), 100000);
            }
            if (hero == 0) {
                EXPECT_EQ(p.log_count("日常任務回報-" + std::to_string(9 + s) + ",+1"), missions_before + 1)
                    << "Jieun's element reports its mission at its hand back";
            }
            if (hero == 5) {
                EXPECT_GE(foe.counters->injured(), 1) << "心碎 after each of NineTail's skills";
            }
        }
        EXPECT_TRUE(p.h.engine().resources().missing().empty());
    }
}

// Changing heroes in battle reaches the skills of a hero who is not the leader.
TEST(HeroSkills, ASkillOfAHeroBroughtInDuringBattle) {
    PartyDriver p(0);
    p.h.store().set_int("UnlockChar_2", 1);
    ASSERT_TRUE(p.battle->start_battle(12));
    ASSERT_TRUE(p.wait_for([&] { return p.hero_turn(); }, 60.0));
    jq::Party& party = *p.battle->hero_party;
    party.mp(5);
    party.counters->poison(3);
    party.hp(party.max_hp - 100);
    p.press("BattleCanvas/Command/Main/Change");
    p.press("BattleCanvas/Command/Character/Heroes/Hero2");
    ASSERT_EQ(party.active_hero(), 2);
    EXPECT_EQ(party.mp(), 4) << "coming in costs 1 mana";
    const int life = party.hp();
    p.use(1);  // the antidote: no quiz, heals 7 per poison round
    ASSERT_TRUE(p.wait_for([&] { return p.handed_back(); }, 15.0));
    EXPECT_EQ(party.hp() - life, 21);
    EXPECT_EQ(party.counters->poison(), 0);
    EXPECT_EQ(party.mp(), 2);
}

}  // namespace
