/*
 * Turns node state into draw commands and button events. Image, Text and Panel combine the node's
 * size with the placement's centre, scale and tint and append commands to the draw list, skipping
 * fully transparent ones. Image looks up its picture lazily and Text caches its line layout, so
 * setters mostly just mark that work as stale. Button draws nothing here; it tracks the pressed
 * state and calls its listeners, with press() needed before release() has any effect.
 */
#include "engine/core/widgets.h"

#include <algorithm>

#include "engine/core/contrast.h"
#include "engine/core/engine.h"

namespace eng {

// ---------------------------------------------------------------- Image

void Image::set_sprite(std::string path) {
    if (path == sprite_) return;
    sprite_ = std::move(path);
    // -2 means not looked up yet, while -1 means no picture. A node that is not live keeps -2
    // until awake() or the first draw() resolves it.
    image_id_ = -2;
    if (node().live()) resolve();
}

void Image::awake() {
    resolve();
    if (native_pending_) set_native_size();
}

void Image::resolve() { image_id_ = sprite_.empty() ? -1 : engine().resources().image(sprite_); }

// An image still waiting for its lookup holds -2 and so does not count as missing.
bool Image::missing() const { return image_id_ == -1 && !sprite_.empty(); }

void Image::set_native_size() {
    if (!node().live()) {
        native_pending_ = true;  // the picture's size is known once the scene is live
        return;
    }
    native_pending_ = false;
    if (image_id_ == -2) resolve();
    const Vec2 px = engine().resources().image_size(image_id_);
    // World-space nodes use 100 pixels per unit: a picture 256 pixels wide becomes 2.56 units
    // wide.
    node().set_size(node().world_space() ? px * 0.01f : px);
}

void Image::draw(const Placement& at, DrawList& out) {
    if (image_id_ == -2) resolve();
    if (sprite_.empty()) return;
    const Vec2 size = node().size() * at.scale;
    DrawCmd cmd;
    cmd.kind = DrawKind::kImage;
    cmd.image = image_id_;
    cmd.color = at.shaded(color_ * at.tint);
    cmd.flash = at.flash;
    cmd.rotation = at.rotation;
    cmd.saturation = at.saturation;
    cmd.dst = {at.center, size};
    if (fill_method_ != FillMethod::kNone && fill_ < 1.0f) {
        if (fill_ <= 0.0f) return;
        switch (fill_method_) {
            case FillMethod::kHorizontal:
                // The picture is cropped, not squeezed, and its left edge stays put. With width
                // 200, fill 0.25 and centre 0, the drawn part is 50 wide and centred at -100 + 25
                // = -75, so it still starts at -100.
                cmd.uv_max.x = fill_;
                cmd.dst.size.x = size.x * fill_;
                cmd.dst.center.x = at.center.x - size.x * 0.5f + cmd.dst.size.x * 0.5f;
                break;
            case FillMethod::kHorizontalFromRight:
                // Mirror of the case above: the same numbers give a centre of 100 - 25 = 75,
                // keeping the right edge at 100.
                cmd.uv_min.x = 1.0f - fill_;
                cmd.dst.size.x = size.x * fill_;
                cmd.dst.center.x = at.center.x + size.x * 0.5f - cmd.dst.size.x * 0.5f;
                break;
            case FillMethod::kVertical:
                // Fills upwards from the bottom; picture v runs downwards.
                cmd.uv_min.y = 1.0f - fill_;
                cmd.dst.size.y = size.y * fill_;
                cmd.dst.center.y = at.center.y - size.y * 0.5f + cmd.dst.size.y * 0.5f;
                break;
            case FillMethod::kNone:
                break;
        }
    }
    if (cmd.color.a <= 0.0f) return;
    out.cmds.push_back(std::move(cmd));
}

// ---------------------------------------------------------------- Text

void Text::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}

void Text::set_font_size(int s) {
    if (s == size_) return;
    size_ = s;
    dirty_ = true;
}

void Text::set_color(Color c) {
    if (c == color_) return;
    color_ = c;
    // Segments store their final ink colour, so a colour change needs a new layout, not just a
    // redraw.
    dirty_ = true;
}

void Text::set_tag_scale(float s) {
    tag_scale_ = s;
    dirty_ = true;
}

void Text::set_outline(Color c, float width) {
    // No layout is needed here: the outline changes no measurement and draw() reads it afresh.
    outline_color_ = c;
    outline_width_ = width > 0 ? width : 0;
}

void Text::set_backdrop(Color c) {
    // The first call must get through even if the colour equals the stored one, because having a
    // backdrop at all changes the ink chosen in layout().
    if (has_backdrop_ && c == backdrop_) return;
    has_backdrop_ = true;
    backdrop_ = c;
    dirty_ = true;
}

void Text::set_rich(bool on) {
    rich_ = on;
    dirty_ = true;
}

std::string Text::shown_text() const { return rich_ ? plain_text(text_) : text_; }

namespace {

// Splits a run into pieces that may not be broken: a word of Latin letters and digits
// stays together; every other character (CJK, Hangul, punctuation, space) stands alone.
std::vector<std::string> break_units(const std::string& s) {
    std::vector<std::string> out;
    std::string word;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the UTF-8 sequence, so a multi-byte character is never
        // split; the clamp below handles one cut off at the end of the string.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        len = std::min(len, s.size() - i);
        // These ASCII marks stay attached to their word: "HP 50%" yields "HP", " " and "50%".
        const bool wordy = c < 0x80 && (std::isalnum(c) || c == '\'' || c == '-' || c == '.' || c == ',' ||
                                        c == '!' || c == '?' || c == '%');
        if (wordy) {
            word.append(s, i, len);
        } else {
            // A moved-from string has unspecified contents, so it is cleared before the next word
            // is collected.
            if (!word.empty()) out.push_back(std::move(word)), word.clear();
            out.emplace_back(s.substr(i, len));
        }
        i += len;
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

}  // namespace

// Rebuilds the lines only when something marked them dirty or the node's width changed. Widths and
// heights are unscaled; draw() applies the placement's scale. The returned reference shows the new
// lines after a later rebuild.
const std::vector<Text::Line>& Text::layout() {
    const float wrap = node().size().x;
    if (!dirty_ && wrap == laid_width_) return lines_;
    dirty_ = false;
    laid_width_ = wrap;
    lines_.clear();
    TextMeasurer& m = engine().text_measurer();
    std::vector<TextRun> runs = rich_ ? parse_rich_text(text_, color_, size_, tag_scale_)
                                      : std::vector<TextRun>{TextRun{text_, color_, size_, false, false}};
    lines_.emplace_back();
    auto new_line = [&] {
        // A line without segments still takes up the base font's height, e.g. 25 for size 20, so
        // blank lines stay visible as gaps.
        if (lines_.back().height <= 0) lines_.back().height = static_cast<float>(size_) * 1.25f;
        lines_.emplace_back();
    };
    for (const auto& run : runs) {
        if (run.line_break) {
            new_line();
            continue;
        }
        Line* line = &lines_.back();
        // A little above the goal, so 8-bit drawing and blended glyph edges keep it.
        constexpr float kInkMargin = 0.3f;
        const Color ink =
            has_backdrop_ ? readable_on(run.color, backdrop_, kReadableContrast + kInkMargin) : run.color;
        // The segment starts where the previous run on this line ended, which lets runs of
        // different styles share a line.
        Segment seg{"", ink, run.size, run.italic, line->width, 0};
        auto push_seg = [&] {
            if (!seg.text.empty()) {
                seg.width = m.measure(seg.text, seg.size, seg.italic).x;
                line->width = seg.x + seg.width;
                line->height = std::max(line->height, static_cast<float>(seg.size) * 1.25f);
                line->segments.push_back(seg);
            }
        };
        // A node without a width never wraps; only explicit line breaks start a new line.
        if (wrap <= 0) {
            seg.text = run.text;
            push_seg();
            continue;
        }
        for (const auto& unit : break_units(run.text)) {
            const float w = m.measure(unit, run.size, run.italic).x;
            const float seg_w = seg.text.empty() ? 0 : m.measure(seg.text, seg.size, seg.italic).x;
            // With wrap 100, a segment at x 60 that is 20 wide and a unit of 30 reach 110, so the
            // unit moves down. The second condition lets a unit wider than the whole box stay on
            // an empty line instead of leaving a blank one above it.
            if (seg.x + seg_w + w > wrap && (seg_w > 0 || seg.x > 0)) {
                push_seg();
                new_line();
                // Adding a line may reallocate lines_, so the pointer must be fetched again;
                // push_seg captures it by reference and follows along.
                line = &lines_.back();
                seg = Segment{"", ink, run.size, run.italic, 0, 0};
                if (unit == " ") continue;  // no leading space on a wrapped line
            }
            seg.text += unit;
        }
        push_seg();
    }
    if (lines_.back().height <= 0) lines_.back().height = static_cast<float>(size_) * 1.25f;
    return lines_;
}

void Text::draw(const Placement& at, DrawList& out) {
    if (text_.empty()) return;
    const auto& lines = layout();
    float total_h = 0;
    for (const auto& l : lines) total_h += l.height;
    const float sx = at.scale.x;
    const float sy = at.scale.y;
    const float box_w = node().size().x;
    // The block is centred vertically with y pointing up. Two lines of height 25 start at y = 25
    // and get centres 12.5 and -12.5.
    float y = total_h * 0.5f;
    const Color outline = outline_color_ * at.tint;
    const bool outlined = outline_width_ > 0 && outline.a > 0;
    // With an outline, every run's stroke is drawn before any run's fill: a stroke
    // reaching into the neighbouring run never covers that run's glyphs.
    std::vector<DrawCmd> fills;
    for (const auto& l : lines) {
        const float base_y = y - l.height * 0.5f;
        float start;
        switch (align_) {
            case Align::kLeft:
                // Without a box width, left-aligned text begins at the node's centre, and
                // right-aligned text ends there.
                start = box_w > 0 ? -box_w * 0.5f : 0;
                break;
            case Align::kRight:
                start = box_w > 0 ? box_w * 0.5f - l.width : -l.width;
                break;
            default:
                start = -l.width * 0.5f;
                break;
        }
        for (const auto& s : l.segments) {
            DrawCmd cmd;
            cmd.kind = DrawKind::kText;
            cmd.text = s.text;
            cmd.font_size = std::max(1, static_cast<int>(static_cast<float>(s.size) * sy + 0.5f));
            cmd.italic = s.italic;
            cmd.color = at.text_shaded(s.color * at.tint);
            cmd.flash = at.flash;
            cmd.saturation = at.saturation;
            const float cx = start + s.x + s.width * 0.5f;
            // Runs of different sizes share the line's bottom, which keeps them close to
            // one baseline.
            const float seg_h = static_cast<float>(s.size) * 1.25f;
            const float cy = base_y - (l.height - seg_h) * 0.5f;
            cmd.dst = {{at.center.x + cx * sx, at.center.y + cy * sy}, {s.width * sx, seg_h * sy}};
            if (cmd.color.a <= 0) continue;
            if (!outlined) {
                out.cmds.push_back(std::move(cmd));
                continue;
            }
            DrawCmd stroke = cmd;
            stroke.color = outline;
            stroke.outline = outline_width_ * sy;
            out.cmds.push_back(std::move(stroke));
            fills.push_back(std::move(cmd));
        }
        y -= l.height;
    }
    for (auto& f : fills) out.cmds.push_back(std::move(f));
}

// ---------------------------------------------------------------- Button

void Button::clear_listeners() {
    clicks_.clear();
    presses_.clear();
    releases_.clear();
    refusals_.clear();
}

// A group on the button's own node or on any ancestor can block the press.
bool Button::pressable() const {
    if (!interactable_ || !is_active_and_enabled()) return false;
    for (const Node* n = &node(); n; n = n->parent()) {
        if (const auto* g = n->get<Group>()) {
            if (!g->interactable() || !g->blocks_raycasts()) return false;
        }
    }
    return true;
}

// Unlike pressable(), this ignores whether the button is active and whether a group blocks
// raycasts, so a button can refuse presses without counting as disabled here.
bool Button::looks_disabled() const {
    if (!interactable_) return true;
    for (const Node* n = &node(); n; n = n->parent()) {
        if (const auto* g = n->get<Group>(); g && !g->interactable()) return true;
    }
    return false;
}

void Button::refuse() {
    // Iterates over a copy, so a listener may change the list while it runs.
    auto fns = refusals_;
    for (auto& f : fns) f();
}

// Does not consult pressable(); that check is up to the caller.
void Button::press() {
    pressed_ = true;
    if (shrink_) node().set_press_scale(0.94f);
    auto fns = presses_;
    for (auto& f : fns) f();
}

void Button::release(bool click) {
    if (!pressed_) return;
    pressed_ = false;
    node().set_press_scale(1.0f);
    auto rel = releases_;
    for (auto& f : rel) f();
    // Release listeners have already run for clicks and cancelled presses alike. interactable_ is
    // read after them, so one that turns it off also suppresses the click.
    if (click && interactable_) {
        auto fns = clicks_;  // a listener may add or clear listeners
        for (auto& f : fns) f();
    }
}

void Button::on_disable() {
    // Clearing the flag makes a later release() return early, so a press interrupted by disabling
    // calls neither release nor click listeners.
    pressed_ = false;
    node().set_press_scale(1.0f);
}

// ---------------------------------------------------------------- Panel

void Panel::draw(const Placement& at, DrawList& out) {
    DrawCmd cmd;
    cmd.kind = DrawKind::kRect;
    // Placement scale is applied to the node's size here, so the rectangle follows the node
    // without any cached state.
    cmd.dst = {at.center, node().size() * at.scale};
    cmd.color = at.shaded(color_ * at.tint);
    cmd.flash = at.flash;
    cmd.saturation = at.saturation;
    if (cmd.color.a > 0) out.cmds.push_back(std::move(cmd));
}

}  // namespace eng
