#pragma once
// The progress reports of the main scene, passed on to the pages that keep each track:
// daily missions to the missions page, achievements to the achievements page, right
// answers to the challenge page.
#include "game/save/ProgressReports.h"

namespace jq {

class Mission_Page;
class Achievement_Page;
class Challenge_Page;

class MissionReports final : public ProgressReports {
public:
    MissionReports(Mission_Page& missions, Achievement_Page& achievements, Challenge_Page& challenge)
        : missions_(missions), achievements_(achievements), challenge_(challenge) {}

    void report(DailyMission mission, int amount) override;
    void report(Achievement achievement, int amount) override;
    void report_challenge_answers(int amount) override;

private:
    Mission_Page& missions_;
    Achievement_Page& achievements_;
    Challenge_Page& challenge_;
};

}  // namespace jq
