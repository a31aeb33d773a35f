/*
 * Turns changes in the engine's save status into a timed banner, and builds a plain message page
 * with an OK button. Each update compares the current status with the one already told to the
 * player, picks one difference, shows its text and records just that difference as told. The told
 * status is kept in the engine, not in this component, so differences not yet shown wait there for
 * a later update.
 */
#include "game/scenes/SaveNotice.h"

#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/scenes/UiKit.h"

namespace jq {

namespace save_texts {

std::string in_use() { return "遊戲已在另一個視窗開啟\n請先關閉那個視窗，再開啟遊戲。"; }

std::string cannot_open(const std::string& detail) { return "無法開啟存檔，遊戲無法啟動。\n" + detail; }

std::string moved_aside(const std::filesystem::path& moved_to) {
    return "原本的存檔無法讀取，已保留為 " + moved_to.filename().string() + "\n遊戲從新的存檔開始。";
}

std::string stale_log(const std::filesystem::path& stale_log) {
    return "存檔在遊戲關閉時被換成了另一個檔案，舊存檔最後的進度沒有寫進新檔案，\n已保留為 " +
           stale_log.filename().string();
}

std::string for_status(const eng::SaveStatus& status, bool was_failing) {
    using Trouble = eng::SaveStatus::Trouble;
    switch (status.trouble) {
        case Trouble::kFull:
            return "磁碟空間不足，目前無法存檔。\n遊戲會繼續進行，並自動重試存檔。";
        case Trouble::kBusy:
            return "存檔正被其他程式使用，目前無法存檔。\n遊戲會繼續進行，並自動重試存檔。";
        case Trouble::kOther:
            return "目前無法存檔。\n遊戲會繼續進行，並自動重試存檔。";
        case Trouble::kNone:
            break;
    }
    // Reached only with no trouble left: the recovery text needs an earlier failure, otherwise the
    // empty string means there is nothing to say.
    if (was_failing) return "存檔已恢復，進度都已保存。";
    return {};
}

}  // namespace save_texts

namespace {

std::string replaced_text(const eng::SaveStatus& status) {
    return "存檔在遊戲進行中被換成了另一個檔案，新的檔案不會被覆寫。\n本次的進度改存到 " +
           status.kept_in.filename().string();
}

}  // namespace

void SaveNotice::awake() {
    eng::required(banner, "SaveNotice", "the banner");
    eng::required(label, "SaveNotice", "the banner's text");
}

// News already waiting when the scene starts is shown at once.
void SaveNotice::start() { update(); }

void SaveNotice::update() {
    const eng::SaveStatus& now = engine().save_status();
    // A copy, so marking news as told has no effect until `set_save_status_told` stores it.
    eng::SaveStatus told = engine().save_status_told();
    std::string text;
    const bool failing = now.trouble != eng::SaveStatus::Trouble::kNone;
    const bool was_failing = told.trouble != eng::SaveStatus::Trouble::kNone;
    if (now.moved_to != told.moved_to) {
        text = save_texts::moved_aside(now.moved_to);
    } else if (now.stale_log != told.stale_log) {
        text = save_texts::stale_log(now.stale_log);
    } else if (now.kept_in != told.kept_in) {
        // Only the change between failing and working counts. A move from `kFull` to `kBusy` shows
        // no new banner, and a failure that ends before it could be shown is never mentioned.
        text = replaced_text(now);
    } else if (failing != was_failing) {
        text = save_texts::for_status(now, was_failing);
    }
    // One thing at a time: a banner stays up at least kMinShowSeconds before the next
    // news takes its place.
    if (!text.empty() && (left_ <= 0.0 || kShowSeconds - left_ >= kMinShowSeconds)) {
        // This chain must test in the same order as the one that chose the text, or the wrong item
        // would be marked as told and its news lost.
        if (now.moved_to != told.moved_to) {
            told.moved_to = now.moved_to;
        } else if (now.stale_log != told.stale_log) {
            told.stale_log = now.stale_log;
        } else if (now.kept_in != told.kept_in) {
            told.kept_in = now.kept_in;
            told.replaced = now.replaced;
        } else {
            told.trouble = now.trouble;
        }
        engine().set_save_status_told(told);
        show(text);
    }
    if (left_ > 0.0) {
        // Unscaled time keeps the banner's duration independent of the game's time scale.
        left_ -= engine().clock().unscaled_delta_time();
        if (left_ <= 0.0) hide();
    }
}

void SaveNotice::show(const std::string& text) {
    label->set_text(text);
    banner->set_active(true);
    left_ = kShowSeconds;
}

void SaveNotice::hide() {
    banner->set_active(false);
    // Zero also lets the next news appear without the minimum wait, as after a click on the
    // banner.
    left_ = 0.0;
}

SaveNotice& add_save_notice(eng::Node& root) {
    eng::Node& top = root.add_child("SaveNotice");
    top.set_layer(1000);  // above everything the scene draws
    // `label` and `banner` are filled in below, and `awake` requires both, so it must not run
    // before this function is done.
    auto& notice = top.add<SaveNotice>();
    eng::Node& banner = top.add_child("Banner");
    banner.set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    banner.set_position({0, -110});
    banner.set_size({1500, 170});
    banner.add<eng::Panel>(eng::Color::rgb(0x1E1630, 0.92f));
    auto& close = banner.add<eng::Button>();
    close.set_press_shrink(false);
    close.on_click([&notice] { notice.hide(); });
    notice.label = &ui::text(banner, "Label", "", 36, eng::kWhite, {0, 0}, 1420);
    banner.set_active(false);
    notice.banner = &banner;
    return notice;
}

// The OK button takes over `on_close`; leaving the page is entirely up to that callback.
void build_message_scene(eng::Node& root, const std::string& message, std::function<void()> on_close) {
    eng::Node& canvas = root.add_child("Message");
    canvas.set_size({4000, 2000});
    canvas.add<eng::Panel>(ui::kCream);
    ui::text(canvas, "Title", "Jamo Quest", 64, ui::kPlum, {0, 330});
    ui::text(canvas, "Text", message, 60, ui::kPlum, {0, 60}, 1700);
    eng::Node& ok = canvas.add_child("OK");
    ok.set_position({0, -300});
    ok.set_size({420, 150});
    ok.add<eng::Panel>(ui::kPlum);
    ok.add<eng::Button>().on_click(std::move(on_close));
    ui::text(ok, "Label", "確定", 60, eng::kWhite, {0, 0});
}

}  // namespace jq
