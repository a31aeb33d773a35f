#pragma once
// The reward window: opens chests and plays unlocks, one entry at a time.
//
// A chest's contents are drawn when it is opened and queued as entries; each entry is
// shown with its picture, caption and sound and credited as it is shown, and the next
// one waits for a tap. Leaving the game mid-way keeps what was shown and loses the
// rest. A chest opened, or an unlock confirmed, while entries are on show waits behind
// them in the same queue, so nothing is shown or credited twice.
//
// An unlock (a hero for 250 crystals, its passive for 180) is paid and credited in one
// step, in one frame, so the store writes both in the same transaction: a kill leaves
// the save before or after it, never between. The step checks the balance itself: an
// unlock never takes crystals that are not there.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "game/save/GameIds.h"

namespace eng {
class Animator;
class Image;
class Random;
class Text;
}  // namespace eng

namespace jq {

class BattleHost;

// One entry of the window: `count` of item `item`, or the unlock of hero `hero` (its
// passive when `passive`).
struct RewardEntry {
    enum class Kind { kItem, kUnlock };
    Kind kind = Kind::kItem;
    int item = 0;
    int count = 0;
    int hero = 0;
    bool passive = false;
    bool operator==(const RewardEntry&) const = default;
};

class ChestOpening : public eng::Behaviour {
public:
    static constexpr int kHeroPrice = 250;
    static constexpr int kPassivePrice = 180;

    explicit ChestOpening(BattleHost& game) : game_(game) {}

    // Widgets handed over by the scene (checked when the object wakes).
    eng::Image* picture = nullptr;
    eng::Text* caption = nullptr;
    eng::Animator* looks = nullptr;
    // Told after an item is credited (the bag) and after an unlock (the roster, the
    // campfire and the heroes-unlocked achievement).
    std::function<void()> on_items_changed;
    std::function<void(int hero)> on_unlocked;

    // The contents of a chest of `kind`, in the order they are shown: each count a
    // uniform draw within its bounds, the gold chest's food number before its count.
    // Any other kind holds nothing.
    static std::vector<RewardEntry> draw(ChestKind kind, eng::Random& random);
    // The price of unlocking a hero (`passive` false) or its passive.
    static int unlock_price(bool passive) { return passive ? kPassivePrice : kHeroPrice; }

    // Opens a chest of `kind`: its entries are drawn and shown after those on show,
    // each credited as it appears. A kind with no contents shows nothing.
    void open_chest(ChestKind kind);
    // Plays the unlock of a hero or of its passive, after the entries on show.
    void unlock(int hero, bool passive);
    // A tap on the window: the next entry, or the window closes after the last.
    void next();

    bool showing() const { return showing_; }
    // Entries waiting behind the one on show.
    const std::deque<RewardEntry>& waiting() const { return queue_; }

    void check_parts() const;

protected:
    void awake() override { check_parts(); }

private:
    void enqueue(const std::vector<RewardEntry>& entries);
    void show_next();
    void show_item(const RewardEntry& e);
    void show_unlock(const RewardEntry& e);

    BattleHost& game_;
    std::deque<RewardEntry> queue_;
    bool showing_ = false;
};

}  // namespace jq
