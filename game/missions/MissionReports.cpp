#include "game/missions/MissionReports.h"

#include "game/missions/Achievement_Page.h"
#include "game/missions/Challenge_Page.h"
#include "game/missions/Mission_Page.h"

namespace jq {

void MissionReports::report(DailyMission mission, int amount) {
    missions_.judgmentMission(to_int(mission), amount);
}

void MissionReports::report(Achievement achievement, int amount) {
    achievements_.judgmentMission(to_int(achievement), amount);
}

void MissionReports::report_challenge_answers(int amount) { challenge_.judgmentMission(amount); }

}  // namespace jq
