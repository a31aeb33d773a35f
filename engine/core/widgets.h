#pragma once
// Interface widgets: image, text, button and group. A widget fills its node's size
// (canvas units for the interface, world units under a world-space root).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/render.h"
#include "engine/core/rich_text.h"

namespace eng {

// Where a node ends up on the canvas this frame, with everything inherited.
struct Placement {
    Vec2 center;       // canvas units
    Vec2 scale{1, 1};  // accumulated scale, times canvas units per node unit
    Color tint{1, 1, 1, 1};
    float flash = 0.0f;
    float rotation = 0.0f;
    float saturation = 1.0f;  // the least saturation asked by a node above
    // Darkening of a control's look (unusable, pressed), times the colours. Texts take
    // only part of it, so a light caption on a bright ground stays readable.
    float shade = 1.0f;
    static constexpr float kTextShadeShare = 0.35f;
    Color shaded(Color c) const { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }
    Color text_shaded(Color c) const {
        const float k = 1.0f - (1.0f - shade) * kTextShadeShare;
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
};

class Graphic : public Component {
public:
    virtual void draw(const Placement& at, DrawList& out) = 0;
    // Blocks pointer presses from reaching what lies below (modal backdrops).
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }

private:
    bool raycast_target_ = false;
};

enum class FillMethod { kNone, kHorizontal, kVertical, kHorizontalFromRight };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string path);
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    float fill_amount() const { return fill_; }
    void set_fill_amount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    void set_fill_method(FillMethod m) { fill_method_ = m; }
    // Sets the node's size to the picture's own size (1/100 per pixel in world space).
    void set_native_size();
    bool missing() const;
    void draw(const Placement& at, DrawList& out) override;

protected:
    void awake() override;

private:
    void resolve();
    std::string sprite_;
    int image_id_ = -2;            // -2 unresolved, -1 missing
    bool native_pending_ = false;  // set_native_size() before the scene was live
    Color color_{1, 1, 1, 1};
    float fill_ = 1.0f;
    FillMethod fill_method_ = FillMethod::kNone;
};

enum class Align { kLeft, kCenter, kRight };

class Text : public Graphic {
public:
    Text() = default;
    Text(std::string text, int size, Color color = kWhite, Align align = Align::kCenter)
        : text_(std::move(text)), size_(size), color_(color), align_(align) {}

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    int font_size() const { return size_; }
    void set_font_size(int s);
    Color color() const { return color_; }
    void set_color(Color c);
    void set_align(Align a) { align_ = a; }
    void set_rich(bool on);
    // Multiplies the sizes of <size=n> tags.
    void set_tag_scale(float s);
    // Strokes the glyphs `width` canvas units wide in `c` under the text, so it reads on
    // any art behind it. A width of 0 removes the outline.
    void set_outline(Color c, float width);
    Color outline_color() const { return outline_color_; }
    float outline_width() const { return outline_width_; }
    // The plain colour the text sits on: tag colours too close to it for reading are
    // shaded (same hue, darker on a light backdrop, lighter on a dark one) until they
    // read. Texts written once with highlight colours can so sit on light and dark cards.
    void set_backdrop(Color c);
    // What a player reads (tags removed).
    std::string shown_text() const;
    void draw(const Placement& at, DrawList& out) override;

    struct Segment {
        std::string text;
        Color color;
        int size;
        bool italic;
        float x;  // left edge from the line's start, node units
        float width;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0;
        float height = 0;
    };
    const std::vector<Line>& layout();

private:
    std::string text_;
    int size_ = 36;
    Color color_{1, 1, 1, 1};
    Align align_ = Align::kCenter;
    bool rich_ = true;
    float tag_scale_ = 1.0f;
    Color outline_color_{0, 0, 0, 0};
    float outline_width_ = 0;
    bool has_backdrop_ = false;
    Color backdrop_{1, 1, 1, 1};
    bool dirty_ = true;
    float laid_width_ = -1;
    std::vector<Line> lines_;
};

class Button : public Component {
public:
    // How the engine draws a button's whole subtree (picture, caption, icon) when it
    // can't be used: mostly grey and darker, so it reads as off on cream and on coloured
    // art alike while its caption stays readable. While pressed it is a little darker.
    static constexpr float kDisabledSaturation = 0.15f;
    static constexpr float kDisabledShade = 0.7f;
    static constexpr float kPressedShade = 0.82f;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    // Shrinks the node a little while pressed.
    void set_press_shrink(bool on) { shrink_ = on; }
    void on_click(std::function<void()> fn) { clicks_.push_back(std::move(fn)); }
    void on_press(std::function<void()> fn) { presses_.push_back(std::move(fn)); }
    void on_release(std::function<void()> fn) { releases_.push_back(std::move(fn)); }
    // A pointer pressed it while it can't be used (the game may say why).
    void on_refused(std::function<void()> fn) { refusals_.push_back(std::move(fn)); }
    void clear_listeners();
    bool pressed() const { return pressed_; }
    // Whether a pointer could press it now: shown, interactable, not blocked by a group.
    bool pressable() const;
    // Whether it is drawn as one that can't be used: its flag is off, or a group above
    // is not interactable.
    bool looks_disabled() const;

    void press();
    void release(bool click);
    void refuse();

protected:
    void on_disable() override;

private:
    std::vector<std::function<void()>> clicks_;
    std::vector<std::function<void()>> presses_;
    std::vector<std::function<void()>> releases_;
    std::vector<std::function<void()>> refusals_;
    bool interactable_ = true;
    bool shrink_ = true;
    bool pressed_ = false;
};

// Opacity and interactivity for a whole subtree.
class Group : public Component {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    bool blocks_raycasts() const { return blocks_; }
    void set_blocks_raycasts(bool on) { blocks_ = on; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocks_ = true;
};

// A filled rectangle (backdrops, bars without pictures).
class Panel : public Graphic {
public:
    explicit Panel(Color c = kWhite) : color_(c) {}
    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }
    void draw(const Placement& at, DrawList& out) override;

private:
    Color color_;
};

}  // namespace eng
