#pragma once
// The help window ("?" button): its topics are added with the help texts.
#include "game/presentation/ModalWindow.h"

namespace jq {

class HelpWindow : public ModalWindow {
public:
    using ModalWindow::ModalWindow;
};

}  // namespace jq
