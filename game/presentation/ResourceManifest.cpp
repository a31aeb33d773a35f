/*
 * Builds the list of picture names the game uses, without folder root or file extension. Each
 * group function assembles a fresh vector from fixed names and numbered runs, and pictures() joins
 * the groups once, drops repeats and keeps the result. A new picture belongs in its group function
 * or in the counts below; pictures() then picks it up by itself.
 */
#include "game/presentation/ResourceManifest.h"

#include <set>

namespace jq {

namespace {

// Both ends are included, so a count n is passed as 0 to n - 1, and a last below first adds
// nothing. Numbers are not padded.
void add_numbered(std::vector<std::string>& out, const std::string& stem, int first, int last,
                  const std::string& suffix = "") {
    for (int i = first; i <= last; ++i) out.push_back(stem + std::to_string(i) + suffix);
}

// The folder is joined as it is, so it must bring its own trailing slash, or a name prefix such as
// "Status_".
void add_all(std::vector<std::string>& out, const std::string& folder,
             std::initializer_list<const char*> names) {
    for (const char* n : names) out.push_back(folder + n);
}

// Has to equal the size of hero_names(): faces() and skills() count with this number, while
// heroes() and battle_figures() walk the names. Adding a hero means changing both.
constexpr int kHeroes = 6;
constexpr int kEnemies = 15;
constexpr int kBosses = 6;
constexpr int kItems = 11;
constexpr int kMaps = 7;      // Map_0..6: stage backgrounds
constexpr int kMapLogos = 6;  // maplogo_0..5: region logos
constexpr int kTeamSkills = 3;
constexpr int kLevelIcons = 4;  // one per music and effect volume level

}  // namespace

// Built on the first call and shared afterwards, so the reference stays valid for callers to keep.
const std::vector<std::string>& ResourceManifest::hero_names() {
    static const std::vector<std::string> kNames = {"Jieun", "Jaeyeol", "Yelim", "Nora", "Queen", "NineTail"};
    return kNames;
}

std::vector<std::string> ResourceManifest::heroes() {
    std::vector<std::string> out;
    for (const std::string& n : hero_names()) {
        out.push_back("Character/" + n);
        out.push_back("Character/" + n + "_Lock");
    }
    // The hatless variant has no "_Lock" picture, which is why it stays out of the loop.
    out.push_back("Character/Jaeyeol_noHat");
    return out;
}

std::vector<std::string> ResourceManifest::battle_figures() {
    std::vector<std::string> out;
    // A copy, so that adding the hatless figure does not alter the shared name list. Here the
    // variant goes through the loop, since it has a "_Rest" picture too.
    std::vector<std::string> figures = hero_names();
    figures.push_back("Jaeyeol_noHat");
    for (const std::string& n : figures) {
        out.push_back("Character/Battle/" + n);
        out.push_back("Character/Battle/" + n + "_Rest");  // sitting at the campfire
    }
    return out;
}

std::vector<std::string> ResourceManifest::faces() {
    std::vector<std::string> out;
    add_numbered(out, "Face/Char_", 0, kHeroes - 1);
    // The zero is part of the stem, giving "f01" to "f05"; a tenth picture would come out as
    // "f010".
    add_numbered(out, "Face/Teaching/f0", 1, 5);
    // The three voices of the quiz, each its own portrait.
    add_all(out, "Face/Voice/", {"Vos", "Ilu", "Marn"});
    return out;
}

std::vector<std::string> ResourceManifest::enemies() {
    std::vector<std::string> out;
    add_numbered(out, "Enemy/Enemy_", 0, kEnemies - 1);
    add_numbered(out, "Enemy/Boss_", 0, kBosses - 1);
    return out;
}

// Each hero gives five names: for hero 0 these are "Skill/0/Skill_1" to "Skill/0/Skill_4" and
// "Skill/0/Skill_4_Lock". The leader skill and the team skills have a locked twin for every
// picture, the plain attack has none.
std::vector<std::string> ResourceManifest::skills() {
    std::vector<std::string> out;
    for (int h = 0; h < kHeroes; ++h) {
        const std::string dir = "Skill/" + std::to_string(h) + "/Skill_";
        add_numbered(out, dir, 1, 4);
        out.push_back(dir + "4_Lock");  // the passive before it is unlocked
    }
    out.push_back("Skill/LeaderSkill");
    out.push_back("Skill/LeaderSkill_Lock");
    add_numbered(out, "Skill/Team/TeamSkill_", 0, kTeamSkills - 1);
    add_numbered(out, "Skill/Team/TeamSkill_", 0, kTeamSkills - 1, "_Lock");
    out.push_back("Skill/Attack");
    return out;
}

std::vector<std::string> ResourceManifest::items() {
    std::vector<std::string> out;
    add_numbered(out, "Image/Item/Item_", 0, kItems - 1);
    return out;
}

std::vector<std::string> ResourceManifest::maps() {
    std::vector<std::string> out;
    add_numbered(out, "Image/Map/Map_", 0, kMaps - 1);
    add_numbered(out, "Image/Map/maplogo_", 0, kMapLogos - 1);
    return out;
}

std::vector<std::string> ResourceManifest::gifts() {
    std::vector<std::string> out;
    // Rarities count from 1, unlike most numbered pictures here, and each has a closed and an open
    // chest.
    for (int rarity = 1; rarity <= 3; ++rarity) {
        out.push_back("Image/Gift/Gift_" + std::to_string(rarity) + "_Close");
        out.push_back("Image/Gift/Gift_" + std::to_string(rarity) + "_Open");
    }
    return out;
}

std::vector<std::string> ResourceManifest::interface() {
    std::vector<std::string> out = {"Image/AppIcon", "Image/Title/Background", "Image/Title/Logo"};
    const std::string ui = "Image/UI/";
    // Frames, bars and backdrops.
    add_all(out, ui,
            {"TopBar", "BottomBar", "ActionBar", "Panel", "PanelSmall", "QuizPanel", "Dialogue", "Toast",
             "Dim", "White", "LoadingBar_Back", "LoadingBar_Fill"});
    // Buttons.
    add_all(out, ui,
            {"Button", "ButtonBlue", "ButtonGrey", "Close", "AnswerButton", "AnswerButton_Right",
             "AnswerButton_Wrong", "Mark_Right", "Mark_Wrong"});
    add_numbered(out, ui + "Tab_", 0, 4);  // heroes, bag, adventure, shop, Hangul chart
    add_all(out, ui,
            {"Func_Missions", "Func_Achievements", "Func_Challenge", "Func_FreeChest", "Func_Settings",
             "Func_Help", "Func_Social0", "Func_Social1", "Func_Quit"});
    // Four levels give "Music_0" to "Music_3", and the effect volume icons follow the same
    // numbering.
    add_numbered(out, ui + "Music_", 0, kLevelIcons - 1);
    add_numbered(out, ui + "SE_", 0, kLevelIcons - 1);
    // Counters of the top bar, the gauge markers and small badges.
    add_all(out, ui,
            {"Icon_Level", "Icon_Gold", "Icon_Crystal", "Marker_Hero", "Marker_Enemy", "NewMarker", "Padlock",
             "Star", "Star2", "Star3", "Star_Empty", "Pointer", "TapFlower"});
    // The seven status counters of a combatant, by counter name.
    add_all(out, ui + "Status_", {"NineTails", "AtkUp", "DefUp", "SpdUp", "Silence", "Injured", "Posion"});
    // Scenery of the lobby.
    add_all(out, ui, {"Campfire", "JaeyeolHat"});
    return out;
}

// The lambda runs once, on the first call; later calls return the same vector.
const std::vector<std::string>& ResourceManifest::pictures() {
    static const std::vector<std::string> kAll = [] {
        std::vector<std::string> v;
        // Used only to detect repeats. The vector keeps the order in which names first appear,
        // which the sorted set would lose.
        std::set<std::string> seen;
        // Each group is taken by value because the elements of an initializer list are const; the
        // copy is what allows its strings to be moved out below.
        for (auto group : {heroes(), battle_figures(), faces(), enemies(), skills(), items(), maps(), gifts(),
                           interface()}) {
            for (std::string& p : group) {
                // The set stores its own copy before the move empties p, so the order of these two
                // steps matters.
                if (seen.insert(p).second) v.push_back(std::move(p));
            }
        }
        return v;
    }();
    return kAll;
}

}  // namespace jq
