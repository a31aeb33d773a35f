#pragma once
// The engine root: owns the clock, the sequences, the scene tree, the random source,
// the log, the resources, input, audio and the settings store, and steps one frame.
//
// Order inside one frame (step):
//   1. pointer events are delivered to buttons (press, release, click);
//   2. start() of components that have not started;
//   3. fixed_update() once per fixed step due (0..n, 0.02 s of scaled time each);
//   4. update() of every active component, in tree order;
//   5. sequences whose wait is over are resumed, in start order;
//   6. tweens advance;
//   7. late_update() of every active component, in tree order;
//   8. destroyed nodes are removed, then a requested scene change happens;
//   9. the draw list is built.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/sequence.h"
#include "engine/core/tween.h"

namespace eng {

class SettingsStore;
class Button;

// How saving goes, for the game to tell the player. The engine commits the store once a
// frame; a commit that fails (a full disk, another program holding the file's lock)
// does not stop the game: the writes stay pending and are tried again every
// kRetrySeconds of real time, and the status says so until one succeeds.
struct SaveStatus {
    enum class Trouble { kNone, kFull, kBusy, kOther };
    static constexpr double kRetrySeconds = 1.0;

    Trouble trouble = Trouble::kNone;
    std::string error;  // the last failure, as the store put it
    // Set at open: where a file that was not a valid store was moved, and where a
    // write-ahead log found beside a file it was not written for was moved.
    std::filesystem::path moved_to;
    std::filesystem::path stale_log;
    // Set when the save file was replaced while the game ran: the replaced file, and
    // the kept copy the game saves to from then on.
    std::filesystem::path replaced;
    std::filesystem::path kept_in;
    // Counts every change of the fields above, for watchers.
    int changes = 0;
};

// The main camera of world-space nodes: which world point is at the canvas centre and
// how many world units the canvas height shows.
struct Camera {
    Vec2 position{0, 0};
    float height = 10.8f;  // world units over the canvas height: 100 canvas units per unit
    Vec2 offset{0, 0};     // extra visual offset (shakes)
    float zoom = 1.0f;
    float units_to_canvas() const { return Viewport::kCanvasH / height * zoom; }
};

// A scene in progress of loading: progress runs 0..0.9 while it prepares, and the
// switch happens at the end of the frame once activation is allowed.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;
    bool allow_activation = true;
    bool done = false;
    int steps_total = 1;
    int steps_done = 0;
};

class Engine {
public:
    using SceneBuilder = std::function<void(Engine&, Node& root)>;
    using Template = std::function<std::unique_ptr<Node>(Engine&)>;

    Engine(Platform& platform, std::filesystem::path resource_root, SettingsStore& store, uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- scenes
    void register_scene(const std::string& name, SceneBuilder builder, int prepare_steps = 1);
    bool has_scene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Switches at the end of the current frame (or at once before the first frame).
    void load_scene(const std::string& name);
    SceneLoad& load_scene_async(const std::string& name);
    const std::string& scene_name() const { return scene_name_; }
    Node& root() { return *root_; }

    // --- templates: named builders of object trees, instantiated by the game
    void register_template(const std::string& name, Template t);
    bool has_template(const std::string& name) const { return templates_.count(name) != 0; }
    // Creates the template's tree under `parent`; nullptr (and a log line) when unknown.
    Node* instantiate(const std::string& name, Node& parent);

    // --- frame
    void step(double real_dt);
    const DrawList& draw_list() const { return draw_list_; }

    // --- services
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Resources& resources() { return resources_; }
    Input& input() { return input_; }
    Tweens& tweens() { return tweens_; }
    SettingsStore& store() { return store_; }
    const SaveStatus& save_status() const { return save_status_; }
    // The status as the player was last told of it (kept here, so that what one scene
    // said is not said again by the next).
    const SaveStatus& save_status_told() const { return save_status_told_; }
    void set_save_status_told(const SaveStatus& s) { save_status_told_ = s; }
    // Commits and checkpoints now (the window lost focus, the game goes to the
    // background); a failure is reported through save_status(), never thrown.
    void save_now();
    Platform& platform() { return platform_; }
    Viewport& viewport() { return viewport_; }
    Camera& camera() { return camera_; }
    TextMeasurer& text_measurer() { return platform_.text(); }
    AudioDevice& audio() { return platform_.audio(); }
    int new_audio_source_id() { return next_audio_source_++; }

    // Local date of the device, or the override (--date).
    Date today() const;
    void set_date_override(std::optional<Date> d) { date_override_ = d; }
    bool open_url(const std::string& url);
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // World point <-> canvas point through the main camera.
    Vec2 world_to_canvas(Vec2 world) const;
    Vec2 canvas_to_world(Vec2 canvas) const;

    // --- used by nodes and widgets
    void queue_destroy(Node* n) { destroy_queue_.push_back(n); }
    void forget_node(Node* n);
    // Presses and releases a button as a finger would (automation and tests): at the
    // middle of the part of it that is on the screen, and only when it is the topmost
    // pointer target there. Returns false with a reason when it can't be pressed
    // ("is covered by PATH" names what lies on top); one reached while it can't be used
    // is refused (its refusal listeners hear it), as a tap on it would be.
    bool click(Node& node, std::string* why = nullptr);
    // Whether click() would press it now (nothing is pressed).
    bool reachable(Node& node, std::string* why = nullptr);
    // Taps a canvas point: pointer down and up in this frame.
    void tap(Vec2 canvas);
    // The button a pointer pressing this point would press (nullptr: none, or one that
    // can't be used, or something that blocks pointers lies on top).
    Button* hit_test(Vec2 canvas);
    // Where the button of `node` is on the canvas as the tree is now (nothing: no
    // button, hidden or not on the canvas).
    std::optional<Rect> button_rect(Node& node);
    // Simulation without drawing (the headless bot and benchmarks): no draw list is
    // built, so screenshots see the last frame that was drawn. Pointer targets are
    // still gathered from the current tree whenever a press needs them.
    void set_drawing(bool on) { drawing_ = on; }

private:
    void apply_scene(const std::string& name);
    // One commit (and, when `checkpoint`, a checkpoint) with the failure handling of
    // SaveStatus; returns whether it succeeded.
    bool save(bool checkpoint);
    void deliver_pointer_events();
    void build_draw_list();
    // Walks the shown tree once: the pointer targets always, the draw list when asked.
    void gather_frame(bool draw);
    struct Hit {
        Rect rect;
        Node* node;
        Button* button;  // nullptr: a graphic that blocks pointers
    };
    // The topmost pointer target at a canvas point (nullptr: none).
    const Hit* top_hit(Vec2 canvas);
    // Whether a finger at the middle of the node's visible part would press it (kYes),
    // touch it while it can't be used (kRefused), or not reach it.
    enum class Reach { kYes, kRefused, kNo };
    Reach reach(Node& node, std::string* why);

    Platform& platform_;
    SettingsStore& store_;
    Log log_;
    Clock clock_;
    Scheduler scheduler_;
    Random random_;
    Resources resources_;
    Input input_;
    Tweens tweens_;
    Viewport viewport_;
    Camera camera_;
    std::map<std::string, std::pair<SceneBuilder, int>> scenes_;
    std::map<std::string, Template> templates_;
    std::unique_ptr<Node> root_;
    std::string scene_name_;
    std::optional<std::string> pending_scene_;
    std::unique_ptr<SceneLoad> loading_;
    std::vector<Node*> destroy_queue_;
    std::vector<Component*> frame_components_;
    DrawList draw_list_;
    Button* pressed_ = nullptr;
    std::vector<Hit> hits_;   // pointer targets in draw order
    bool hits_stale_ = true;  // a frame ran without gathering them
    std::optional<Date> date_override_;
    bool quit_requested_ = false;
    bool in_frame_ = false;
    bool drawing_ = true;
    int next_audio_source_ = 1;
    static constexpr int kCheckpointAfterQuietFrames = 120;
    int quiet_frames_ = 0;
    SaveStatus save_status_;
    SaveStatus save_status_told_;
    double retry_in_ = 0.0;  // real seconds until a failed save is tried again
};

}  // namespace eng
