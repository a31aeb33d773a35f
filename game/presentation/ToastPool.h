#pragma once
// The toast messages of the main screen (object "PushPool"). For now a toast is
// written to the log only; the pooled toast widgets come with the small interface
// behaviours.
#include <string>

#include "engine/core/node.h"

namespace eng {
class Log;
}

namespace jq {

class ToastPool : public eng::Behaviour {
public:
    explicit ToastPool(eng::Log& log) : log_(log) {}

    // Shows a short message.
    void show(const std::string& content);

private:
    eng::Log& log_;
};

}  // namespace jq
