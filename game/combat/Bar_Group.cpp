/*
 * Finds the bars one level below children 0 and 1 and the read-out on child 2; missing nodes give
 * null.
 */
#include "game/combat/Bar_Group.h"

namespace jq {

namespace {
eng::Image* first_image(eng::Node* n) {
    if (!n || !n->child(0)) return nullptr;
    return n->child(0)->get<eng::Image>();
}
}  // namespace

void Bar_Group::awake() {
    HP_Bar = first_image(node().child(0));
    MP_Bar = first_image(node().child(1));
    HP_Text = node().child(2) ? node().child(2)->get<eng::Text>() : nullptr;
}

}  // namespace jq
