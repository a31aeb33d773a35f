#pragma once
// The toast messages of the main screen (object "PushPool"): a short line on a dark
// plate under the top bar, shown for two seconds and faded out; a new toast replaces
// the one on show. Every toast is also written to the log. Toasts take no touches.
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace eng {
class Log;
}

namespace jq {

class ToastPool : public eng::Behaviour {
public:
    explicit ToastPool(eng::Log& log) : log_(log) {}

    static constexpr double kShownFor = 2.0;  // seconds, the fade included
    static constexpr double kFadeFor = 0.4;

    // Shows a short message.
    void show(const std::string& content);
    // What the toast on show reads ("" when none is).
    std::string shown_text() const;

protected:
    void update() override;

private:
    void build();
    eng::Log& log_;
    eng::Node* toast_ = nullptr;
    eng::Node* plate_ = nullptr;
    eng::Text* text_ = nullptr;
    eng::Group* fade_ = nullptr;
    double left_ = 0.0;
};

}  // namespace jq
