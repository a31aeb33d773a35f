#pragma once
// The Hangul chart page: the syllable table with voices; its cells come with the chart.
#include "engine/core/node.h"

namespace jq {

class HangulChartPage : public eng::Behaviour {};

}  // namespace jq
