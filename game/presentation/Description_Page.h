#pragma once
// The help window ("?" button): its topics are added with the help texts.
#include "game/presentation/WindowPage.h"

namespace jq {

class Description_Page : public WindowPage {
public:
    using WindowPage::WindowPage;
};

}  // namespace jq
