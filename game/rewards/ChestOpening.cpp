/*
 * Turns opened chests and unlocks into entries of one queue and plays them one by one. open_chest
 * and unlock both pass through enqueue, which calls show_next only when the window is idle; from
 * then on each tap calls next, which shows another entry or closes the window. Contents are drawn
 * on opening, but the save changes only in show_item and show_unlock. The entry on show has
 * already left the queue, so showing_ and not an empty queue tells whether the window is busy.
 */
#include "game/rewards/ChestOpening.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleHost.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/TextTables.h"
#include "game/save/Save.h"

namespace jq {

namespace {
// A uniform whole number between both bounds, both included.
int between(eng::Random& random, int low, int high) { return random.range(low, high + 1); }

RewardEntry item(Item n, int count) { return {RewardEntry::Kind::kItem, to_int(n), count, 0, false}; }
RewardEntry item(int n, int count) { return {RewardEntry::Kind::kItem, n, count, 0, false}; }
}  // namespace

void ChestOpening::check_parts() const {
    eng::required(picture, "GetTreasure", "the picture");
    eng::required(caption, "GetTreasure", "the caption");
    eng::required(looks, "GetTreasure", "the reveal animation");
}

std::vector<RewardEntry> ChestOpening::draw(ChestKind kind, eng::Random& random) {
    std::vector<RewardEntry> out;
    switch (kind) {
        case ChestKind::kGold: {
            out.push_back(item(Item::kGold, between(random, 3500, 6000)));
            out.push_back(item(Item::kCrystal, between(random, 40, 65)));
            out.push_back(item(Item::kChickenAndBeer, between(random, 1, 3)));
            // Picks from a run of item numbers, so an item inserted between these two would join
            // the draw. The number is drawn in its own statement because C++ does not fix the
            // order in which arguments are evaluated, and the same random sequence should give the
            // same chest.
            const int food = between(random, to_int(Item::kSpicyRiceCake), to_int(Item::kGinsengChickenSoup));
            out.push_back(item(food, between(random, 1, 3)));
            break;
        }
        case ChestKind::kSilver:
            out.push_back(item(Item::kGold, between(random, 800, 1500)));
            out.push_back(item(Item::kCrystal, between(random, 10, 15)));
            out.push_back(item(between(random, to_int(Item::kGinseng), to_int(Item::kBibimbap)), 1));
            break;
        case ChestKind::kBronze:
            out.push_back(item(Item::kGold, between(random, 100, 300)));
            out.push_back(item(Item::kCrystal, between(random, 2, 4)));
            break;
        case ChestKind::kCrystalGift:
            out.push_back(item(Item::kCrystal, 25));
            break;
    }
    return out;
}

void ChestOpening::open_chest(ChestKind kind) {
    game_.log.line("開啟寶箱-種類" + std::to_string(to_int(kind)));
    enqueue(draw(kind, game_.random));
}

void ChestOpening::unlock(int hero, bool passive) {
    game_.log.line("解鎖角色" + std::to_string(hero) + (passive ? "-被動" : ""));
    enqueue({RewardEntry{RewardEntry::Kind::kUnlock, 0, 0, hero, passive}});
}

// A gold chest opened on an idle window shows its first entry at once and leaves three waiting;
// three taps show those and a fourth closes the window.
void ChestOpening::enqueue(const std::vector<RewardEntry>& entries) {
    // Keeps show_next from taking the front of an empty queue, which is undefined.
    if (entries.empty()) return;
    queue_.insert(queue_.end(), entries.begin(), entries.end());
    if (!showing_) show_next();
}

void ChestOpening::next() {
    if (!showing_) return;
    if (queue_.empty()) {
        showing_ = false;
        node().set_active(false);
        return;
    }
    show_next();
}

void ChestOpening::show_next() {
    // A copy, because pop_front destroys the element a reference would point to.
    const RewardEntry e = queue_.front();
    queue_.pop_front();
    showing_ = true;
    node().set_active(true);
    looks->play("GetTreasure");
    if (e.kind == RewardEntry::Kind::kItem) {
        show_item(e);
    } else {
        show_unlock(e);
    }
    game_.sound.play_sound_effect("T_Appears");
    // Comes after the entry is credited, so the wallet shows the new balance.
    game_.refresh_wallet();
}

void ChestOpening::show_item(const RewardEntry& e) {
    picture->set_sprite("Image/Item/Item_" + std::to_string(e.item));
    caption->set_text("獲得 <color=#9BFF81>" + game_.texts.item_name[static_cast<size_t>(e.item)][0] + " " +
                      BattleHost::with_thousands(e.count) + "</color>  個");
    game_.add_item(e.item, e.count);
    if (on_items_changed) on_items_changed();
}

void ChestOpening::show_unlock(const RewardEntry& e) {
    Save save = game_.save;
    const size_t lang = static_cast<size_t>(save.text_column());
    const std::string& name = game_.texts.hero_introduction[0][static_cast<size_t>(e.hero)][lang];
    picture->set_sprite(e.passive ? "Skill/" + std::to_string(e.hero) + "/Skill_4"
                                  : "Face/Char_" + std::to_string(e.hero));
    const int price = unlock_price(e.passive);
    // The state before: a locked hero for a hero unlock, an unlocked one for a passive.
    const int32_t before = e.passive ? 1 : 0;
    // Checked when the entry comes up, since entries ahead of it may have changed the balance or
    // the hero. With 300 crystals, a hero unlock leaves 50; the same unlock queued twice is then
    // refused the second time and costs nothing. A shortage of crystals decides the caption before
    // the hero's state does.
    if (save.crystals() < price || save.hero_state(e.hero) != before) {
        caption->set_text(save.crystals() < price ? "水晶不足" : "已解鎖");
        game_.log.line("未解鎖角色" + std::to_string(e.hero) + "：水晶" + std::to_string(save.crystals()));
        return;
    }
    caption->set_text("解鎖 <color=#9BFF81>" + name + (e.passive ? "-被動" : "") + "</color>");
    // Paid and credited together, in this frame: the store commits them as one.
    save.set_hero_state(e.hero, e.passive ? 2 : 1);
    game_.add_item(to_int(Item::kCrystal), -price);
    // Reached only after a paid unlock; a refused one has returned above.
    if (on_unlocked) on_unlocked(e.hero);
}

}  // namespace jq
