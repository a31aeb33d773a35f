// Renders every animator look and a few particle effects as strips of frames, with the
// headless engine, so the motion can be judged at a glance:
//   looks_strip <res dir> <out dir>
// writes <out>/looks_<rig>_<page>.png (one row per state, eight moments of it from left
// to right) and <out>/effects_<page>.png.
//
// All columns of a page are taken in one screenshot: every column holds its own copy
// of the subject, started earlier by exactly the moment it shows.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/particles.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "engine/headless/headless_platform.h"
#include "game/presentation/Effects.h"
#include "game/presentation/Looks.h"

namespace {

namespace fs = std::filesystem;

// Positions below are in pixels with the origin at the centre of a 1920x1080 picture and y
// pointing up. Below the 70 px title, four rows of 252.5 px fill the height; right of the 360 px
// label area, eight columns of 195 px fill the width.
constexpr int kColumns = 8;
constexpr int kRowsPerPage = 4;
constexpr float kLabelWidth = 360.0f;
constexpr float kTitleHeight = 70.0f;
constexpr float kRowHeight = (1080.0f - kTitleHeight) / kRowsPerPage;
constexpr float kColumnWidth = (1920.0f - kLabelWidth) / kColumns;
// The page clock moves in steps of this size, so an age is met to within about half a step,
// roughly 2 ms.
constexpr double kStep = 1.0 / 240.0;

// There is no default case, so a compiler that warns about unhandled enumerators can point at a
// look added later; until then such a value prints as "?".
const char* look_name(eng::Look l) {
    switch (l) {
        case eng::Look::kNone:
            return "None";
        case eng::Look::kIdle:
            return "Idle";
        case eng::Look::kWalk:
            return "Walk";
        case eng::Look::kJump:
            return "Jump";
        case eng::Look::kHit:
            return "Hit";
        case eng::Look::kDie:
            return "Die";
        case eng::Look::kLunge:
            return "Lunge";
        case eng::Look::kGlow:
            return "Glow";
        case eng::Look::kRest:
            return "Rest";
        case eng::Look::kPop:
            return "Pop";
        case eng::Look::kPulse:
            return "Pulse";
        case eng::Look::kShake:
            return "Shake";
        case eng::Look::kFadeIn:
            return "FadeIn";
        case eng::Look::kFadeOut:
            return "FadeOut";
        case eng::Look::kFlip:
            return "Flip";
        case eng::Look::kZoom:
            return "Zoom";
        case eng::Look::kSpin:
            return "Spin";
        case eng::Look::kUnzoom:
            return "Unzoom";
    }
    return "?";
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", s);
    return buf;
}

// One column's subject: started so that it is `age` seconds old when the page is shot.
struct Shot {
    // Seconds between the call of go and the screenshot.
    double age;
    std::function<void()> go;
};

// One screenful, used in a fixed order: construct it, fill it with row(), add() and at_age(), then
// call shoot() once. Building the next Page destroys this one's nodes, so references into a page
// must not be kept beyond that.
class Page {
public:
    Page(eng::Engine& e, eng::HeadlessPlatform& p, const std::string& title) : engine_(e), platform_(p) {
        eng::Node& root = engine_.root();
        // Counting upwards relies on destroy() leaving the child list as it is until the step
        // below; if children vanished at once, every second one would be skipped.
        for (size_t i = 0; i < root.child_count(); ++i) root.child(i)->destroy();
        engine_.step(kStep);  // the previous page goes at the end of this frame
        // Three layers are filled side by side while rows are added one after another. Without
        // them, the band of a later row could cover subjects or labels of an earlier one.
        page_ = &root.add_child("page");
        back_ = &page_->add_child("bands");
        middle_ = &page_->add_child("subjects");
        front_ = &page_->add_child("labels");
        text(*front_, title, {0, 540 - kTitleHeight / 2}, {1800, kTitleHeight}, 36, eng::kWhite);
    }

    static eng::Vec2 row_centre(int row) {
        // Row 0 is centred at 540 - 70 - 126.25 = 343.75 and row 3 at -413.75.
        return {0, 540 - kTitleHeight - kRowHeight * (static_cast<float>(row) + 0.5f)};
    }
    eng::Vec2 cell(int row, int col) const {
        // Column 0 is centred at x = -960 + 360 + 97.5 = -502.5 and column 7 at 862.5.
        return {-960 + kLabelWidth + kColumnWidth * (static_cast<float>(col) + 0.5f), row_centre(row).y};
    }

    // Draws the band, the captions and the time labels, but no subjects; callers add those through
    // add(). times needs at least kColumns entries, since it is indexed without a check.
    void row(int r, const std::string& name, const std::string& details, const std::vector<double>& times) {
        eng::Node& band = back_->add_child("band");
        band.set_position(row_centre(r));
        // The 4 px taken off leave a thin gap between neighbouring bands.
        band.set_size({1920, kRowHeight - 4});
        band.add<eng::Panel>(r % 2 ? eng::Color::rgb(0x4A4458) : eng::Color::rgb(0x55506A));
        text(*front_, name, {-960 + kLabelWidth / 2, row_centre(r).y + 30}, {kLabelWidth - 20, 40}, 32,
             eng::Color::rgb(0xFFD84A));
        text(*front_, details, {-960 + kLabelWidth / 2, row_centre(r).y - 25}, {kLabelWidth - 20, 70}, 24,
             eng::Color::rgb(0xFFF4DC));
        for (int c = 0; c < kColumns; ++c) {
            const eng::Vec2 at = cell(r, c);
            text(*front_, "t " + seconds(times[static_cast<size_t>(c)]), {at.x, at.y - kRowHeight / 2 + 16},
                 {kColumnWidth, 24}, 20, eng::Color::rgb(0xBDB6CC));
        }
    }

    eng::Node& add(const std::string& name) { return middle_->add_child(name); }

    // go runs later, inside shoot(), so whatever it captures must still be alive then.
    void at_age(double age, std::function<void()> go) { shots_.push_back({age, std::move(go)}); }

    // Runs the page's clock so every column shows its moment, then takes the picture.
    bool shoot(const fs::path& file) {
        // The oldest subject sets the length of the run: it starts at time 0, and each other one
        // starts at end - age, so all reach their moment together.
        double end = 0;
        for (const Shot& s : shots_) end = std::max(end, s.age);
        // Oldest first means earliest start first, which lets one index walk the list as the clock
        // advances.
        std::sort(shots_.begin(), shots_.end(), [](const Shot& a, const Shot& b) { return a.age > b.age; });
        size_t next = 0;
        // The half step absorbs rounding in the summed t, which could otherwise add a step. With
        // ages 1.4 and 0.02 the loop makes 336 steps; the younger shot is due at 1.38, starts at
        // step 331 and gets 5 steps, about 0.021 s.
        for (double t = 0; t < end - kStep / 2; t += kStep) {
            while (next < shots_.size() && end - shots_[next].age <= t + kStep / 2) shots_[next++].go();
            engine_.step(kStep);
        }
        while (next < shots_.size()) shots_[next++].go();
        // Shots of age 0 start only after the loop, so this step gives them one update before the
        // picture. It is a microsecond long, so that the other columns do not visibly move on.
        engine_.step(1e-6);
        return platform_.screenshot(engine_.draw_list(), file);
    }

private:
    static void text(eng::Node& parent, const std::string& s, eng::Vec2 pos, eng::Vec2 size, int px,
                     eng::Color c) {
        eng::Node& n = parent.add_child("label");
        n.set_position(pos);
        n.set_size(size);
        n.add<eng::Text>(s, px, c);
    }

    eng::Engine& engine_;
    eng::HeadlessPlatform& platform_;
    // The scene tree owns these nodes; the pointers go stale once the next Page clears the root.
    eng::Node* page_ = nullptr;
    eng::Node* back_ = nullptr;    // row bands
    eng::Node* middle_ = nullptr;  // the subjects
    eng::Node* front_ = nullptr;   // titles and times, over everything
    std::vector<Shot> shots_;
};

// A picture at its own size, scaled to fit a box.
eng::Node& picture(eng::Engine& e, eng::Node& parent, const std::string& path, eng::Vec2 box) {
    eng::Node& n = parent.add_child(path);
    const int id = e.resources().image(path);
    // A picture that cannot be found gets a 64x64 size, so the scale below still has something to
    // divide by.
    const eng::Vec2 size = id >= 0 ? e.resources().image_size(id) : eng::Vec2{64, 64};
    n.set_size(size);
    // The smaller ratio keeps the proportions and fits both sides. A 300x600 picture in a
    // 156x151.5 box gets min(0.52, 0.2525) and becomes 75.75x151.5; small pictures are enlarged
    // the same way.
    n.set_scale(std::min(box.x / size.x, box.y / size.y));
    n.add<eng::Image>(path);
    return n;
}

// Returns kColumns ages in rising order, none below zero; a state without a positive duration
// gives zeros throughout.
std::vector<double> moments(const eng::StateDef& d) {
    std::vector<double> t;
    const double dur = std::max(d.duration, 0.0f);
    for (int c = 0; c < kColumns; ++c) {
        if (d.loop) {
            // Dividing by 8 leaves out the end of the period, which would look the same as its
            // start: 0.8 s gives 0, 0.1 ... 0.7.
            t.push_back(dur * c / kColumns);  // one period
        } else {
            // Dividing by 7 spreads the columns from start to end. The last one stops a step
            // short, so that it shows the state's final pose and not what follows it: 0.7 s gives
            // 0, 0.1 ... 0.6, 0.696.
            t.push_back(std::max(0.0, dur * c / (kColumns - 1) - (c == kColumns - 1 ? kStep : 0)));
        }
    }
    return t;
}

// Gives one line such as "Jump  0.40 s  -> Idle", plus a second line with the condition when the
// look has a parameter.
std::string details(const jq::NamedLook& l) {
    std::string s = std::string(look_name(l.def.look)) + "  " + seconds(l.def.duration);
    if (l.def.loop) s += "  loop";
    if (!l.def.next.empty()) s += "  -> " + l.def.next;
    if (!l.param.empty())
        s += std::string("\nwhen ") + std::string(l.param) + (l.when ? " = true" : " = false");
    return s;
}

// Builds one column's subject for a rig; returns the node whose animator plays the look.
eng::Node& subject(eng::Engine& e, Page& page, const jq::NamedLook& l, eng::Vec2 at) {
    // The box is 156x151.5 px, smaller than the cell, to leave room for movement and for the time
    // label.
    const eng::Vec2 box{kColumnWidth * 0.8f, kRowHeight * 0.6f};
    eng::Node& holder = page.add("cell");
    holder.set_position({at.x, at.y - kRowHeight * 0.12f});
    holder.set_size(box);
    const std::string_view rig = l.rig;
    if (rig == jq::rig::kHero) return picture(e, holder, "Character/Battle/Jieun", box);
    if (rig == jq::rig::kEnemy) return picture(e, holder, "Enemy/Enemy_8", box);
    // The camera look plays on the holder itself, so the map and both figures move together as one
    // scene.
    if (rig == jq::rig::kCamera) {
        holder.add<eng::Image>("Image/Map/Map_1");
        picture(e, holder, "Character/Battle/Jieun", box * 0.5f)
            .set_position({-box.x * 0.25f, -box.y * 0.15f});
        picture(e, holder, "Enemy/Enemy_8", box * 0.5f).set_position({box.x * 0.25f, -box.y * 0.15f});
        return holder;
    }
    // Here the cover is returned and not the holder: the look changes the cover while the map
    // beneath it stays still as a reference.
    if (rig == jq::rig::kTransitions || rig == jq::rig::kMapBlack) {
        holder.add<eng::Image>("Image/Map/Map_1");
        eng::Node& cover = holder.add_child("cover");
        cover.set_size(box);
        if (rig == jq::rig::kTransitions) {
            cover.add<eng::Panel>(eng::Color::rgb(0x1A1426));
        } else {
            cover.add<eng::Image>("Image/UI/Dim");
        }
        return cover;
    }
    static const std::vector<std::pair<std::string_view, const char*>> kUiPictures = {
        {"Quiz", "Image/UI/QuizPanel"},
        {"ItemDec", "Image/UI/PanelSmall"},
        {"GetTreasure", "Image/Gift/Gift_1_Open"},
        {"Ima_Jump", "Character/Jieun"},
        {"VowelFlip", "Image/UI/Button"},
        {"TouchToStart", "Image/UI/TapFlower"},
    };
    // UI states without an entry in the table are shown on this plain panel.
    const char* pic = "Image/UI/Panel";
    for (const auto& [state, path] : kUiPictures) {
        if (state == l.state) pic = path;
    }
    return picture(e, holder, pic, box * 0.9f);
}

// The UI rig adds just the state asked for, while the other rigs' functions take no state name. A
// rig matching none of these tests would leave the animator without looks.
void add_rig_looks(eng::Animator& anim, const jq::NamedLook& l) {
    if (l.rig == jq::rig::kHero) jq::add_hero_looks(anim);
    if (l.rig == jq::rig::kEnemy) jq::add_enemy_looks(anim);
    if (l.rig == jq::rig::kCamera) jq::add_camera_looks(anim);
    if (l.rig == jq::rig::kTransitions) jq::add_transition_looks(anim);
    if (l.rig == jq::rig::kMapBlack) jq::add_darkening_looks(anim);
    if (l.rig == jq::rig::kUi) jq::add_ui_look(anim, l.state);
}

int render_looks(eng::Engine& e, eng::HeadlessPlatform& p, const fs::path& out) {
    int failures = 0;
    // Rigs keep the order in which they first appear in the list, which is also the order of the
    // pages.
    std::vector<std::string_view> rigs;
    for (const auto& l : jq::all_looks()) {
        if (std::find(rigs.begin(), rigs.end(), l.rig) == rigs.end()) rigs.push_back(l.rig);
    }
    for (std::string_view rig : rigs) {
        std::vector<const jq::NamedLook*> states;
        for (const auto& l : jq::all_looks()) {
            // These pointers are used after the loop, so all_looks() has to return storage that
            // stays in place between calls.
            if (l.rig == rig) states.push_back(&l);
        }
        // Rounds up: 9 states give (9 + 3) / 4 = 3 pages, the last with a single row.
        const int pages = static_cast<int>((states.size() + kRowsPerPage - 1) / kRowsPerPage);
        for (int pg = 0; pg < pages; ++pg) {
            Page page(e, p,
                      "Looks: " + std::string(rig) + " (" + std::to_string(pg + 1) + "/" +
                          std::to_string(pages) + ")");
            for (int r = 0; r < kRowsPerPage; ++r) {
                const size_t i = static_cast<size_t>(pg * kRowsPerPage + r);
                if (i >= states.size()) break;
                const jq::NamedLook& l = *states[i];
                const auto times = moments(l.def);
                page.row(r, std::string(l.state), details(l), times);
                for (int c = 0; c < kColumns; ++c) {
                    eng::Node& n = subject(e, page, l, page.cell(r, c));
                    auto& anim = n.add<eng::Animator>();
                    add_rig_looks(anim, l);
                    const std::string state(l.state);
                    // anim is a reference to the component in the scene, so the capture stays
                    // valid after this iteration ends, until the next page is built. The state
                    // name is copied into the closure.
                    page.at_age(times[static_cast<size_t>(c)], [&anim, state] { anim.play(state); });
                }
            }
            const fs::path file = out / ("looks_" + std::string(rig) + "_" + std::to_string(pg + 1) + ".png");
            // A failed picture is counted and the remaining pages are still made.
            if (!page.shoot(file)) ++failures;
        }
    }
    return failures;
}

int render_effects(eng::Engine& e, eng::HeadlessPlatform& p, const fs::path& out) {
    // One of each kind of motion.
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"Player_FX/0/0", "Jieun: fire"},
        {"Player_FX/0/1", "Jieun: thunder"},
        {"Player_FX/0/2", "Jieun: water"},
        {"ItemHeal_FX", "healing item"},
        {"Player_FX/2/1", "Yelim: poison mist"},
        {"FX/#5/2", "poison bubbles"},
        {"FX/#14/1", "avalanche"},
        {"FX/#2/0", "ice shards"},
        {"Player_FX/1/0", "Jaeyeol: swing"},
        {"Player_FX/1/2", "Jaeyeol: chain mail"},
        {"Player_FX/3/0", "Nora: coins"},
        {"Player_FX/5/2", "NineTail: soul capture"},
        {"Turn_FX", "turn"},
        {"Quiz_FX", "quiz glow"},
        {"Unleashed_FX", "team: unleashed"},
        {"SmashBash_FX", "team: smash bash"},
        {"FX/#B4/0", "root bind (boss)"},
        {"Jump_FX", "hero change"},
        {"FX/#4/0", "stings"},
        {"FX/#9/2", "silence ring"},
    };
    // Needs one entry per column. The moments lie closer together at the start than towards the
    // end.
    const std::vector<double> times = {0.02, 0.1, 0.2, 0.35, 0.5, 0.7, 1.0, 1.4};
    int failures = 0;
    const int pages = static_cast<int>((shown.size() + kRowsPerPage - 1) / kRowsPerPage);
    for (int pg = 0; pg < pages; ++pg) {
        Page page(e, p, "Effects (" + std::to_string(pg + 1) + "/" + std::to_string(pages) + ")");
        for (int r = 0; r < kRowsPerPage; ++r) {
            const size_t i = static_cast<size_t>(pg * kRowsPerPage + r);
            if (i >= shown.size()) break;
            const eng::EmitterDef* def = jq::effect(shown[i].first);
            // An unknown name leaves its row blank and counts as a failure; the rows after it keep
            // their places.
            if (!def) {
                std::fprintf(stderr, "no effect named %s\n", shown[i].first);
                ++failures;
                continue;
            }
            page.row(r, shown[i].first, shown[i].second, times);
            for (int c = 0; c < kColumns; ++c) {
                const eng::Vec2 at = page.cell(r, c);
                // The figure the effect lands on, at the same scale as the effect.
                eng::Node& cell = page.add("cell");
                cell.set_position({at.x, at.y - kRowHeight * 0.1f});
                // Scales the 300 px tall figure to 55 % of the row, about 139 px (k is about
                // 0.46). Setting it on the cell shrinks the effect by the same factor.
                const float k = kRowHeight * 0.55f / 300.0f;
                cell.set_scale(k);
                eng::Node& fig = cell.add_child("figure");
                fig.set_size({240, 300});
                // Drawn at 45 % opacity so that the effect stands out against the figure.
                fig.add<eng::Image>("Character/Battle/Jieun").set_color({1, 1, 1, 0.45f});
                auto& fx = cell.add_child("fx").add<eng::Particles>(*def);
                page.at_age(times[static_cast<size_t>(c)], [&fx] { fx.play(); });
            }
        }
        if (!page.shoot(out / ("effects_" + std::to_string(pg + 1) + ".png"))) ++failures;
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <res dir> <out dir>\n", argv[0]);
        return 2;
    }
    const fs::path res = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    // The size must match the 1920 and 1080 written into the layout constants and positions above.
    eng::HeadlessPlatform platform(res / "Font" / "JamoQuest.otf", {1920, 1080});
    eng::SettingsStore store;  // in memory: nothing is kept
    eng::Engine engine(platform, res, store, 1);
    int failures = render_looks(engine, platform, out);
    failures += render_effects(engine, platform, out);
    // Read after both renders, once they have asked for their pictures. A missing one makes the
    // exit status 1 even though the strips were written; 2 is kept for wrong usage.
    for (const auto& m : engine.resources().missing()) {
        std::fprintf(stderr, "missing picture: %s\n", m.c_str());
        ++failures;
    }
    std::printf("looks and effects strips written to %s\n", out.c_str());
    return failures == 0 ? 0 : 1;
}
