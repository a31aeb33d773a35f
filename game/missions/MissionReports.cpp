/*
 * Forwards each report to the window that keeps its track. The enum's number is the id passed on,
 * so renumbering DailyMission would credit a different stored mission.
 */
#include "game/missions/MissionReports.h"

#include "game/missions/AchievementWindow.h"
#include "game/missions/ChallengeWindow.h"
#include "game/missions/DailyMissionWindow.h"

namespace jq {

void MissionReports::report(DailyMission mission, int amount) {
    missions_.add_progress(to_int(mission), amount);
}

void MissionReports::report(Achievement achievement, int amount) {
    achievements_.add_progress(to_int(achievement), amount);
}

void MissionReports::report_challenge_answers(int amount) { challenge_.add_progress(amount); }

}  // namespace jq
