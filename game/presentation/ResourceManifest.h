#pragma once
// Every picture the game can ask for, by resource path ("Character/Jieun" is drawn from
// <res>/Character/Jieun.png). The paths follow the naming rules the game code uses to
// form them; a test checks that each one was built. Code that starts asking for a new
// picture adds it to the group it belongs to.
#include <string>
#include <vector>

namespace jq {

class ResourceManifest {
public:
    // All groups below, in this order, without repeats.
    static const std::vector<std::string>& pictures();

    static std::vector<std::string> heroes();  // roster pictures, locked variants, the hatless one
    static std::vector<std::string> battle_figures();
    static std::vector<std::string> faces();  // portraits and the guide's faces
    static std::vector<std::string> enemies();
    static std::vector<std::string> skills();  // hero, leader, team and attack icons
    static std::vector<std::string> items();
    static std::vector<std::string> maps();       // region backgrounds and logos
    static std::vector<std::string> gifts();      // chests, closed and open
    static std::vector<std::string> interface();  // Image/UI, Image/Title and the app icon

    // The heroes' picture names in HeroIndex order.
    static const std::vector<std::string>& hero_names();
};

}  // namespace jq
