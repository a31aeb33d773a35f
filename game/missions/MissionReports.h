#pragma once
// The progress reports of the main scene, passed on to the pages that keep each track:
// daily missions to the missions page, achievements to the achievements page, right
// answers to the challenge page.
#include "game/save/ProgressReports.h"

namespace jq {

class DailyMissionWindow;
class AchievementWindow;
class ChallengeWindow;

class MissionReports final : public ProgressReports {
public:
    MissionReports(DailyMissionWindow& missions, AchievementWindow& achievements, ChallengeWindow& challenge)
        : missions_(missions), achievements_(achievements), challenge_(challenge) {}

    void report(DailyMission mission, int amount) override;
    void report(Achievement achievement, int amount) override;
    void report_challenge_answers(int amount) override;

private:
    DailyMissionWindow& missions_;
    AchievementWindow& achievements_;
    ChallengeWindow& challenge_;
};

}  // namespace jq
