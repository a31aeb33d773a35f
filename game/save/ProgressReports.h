#pragma once
// Where the game tells the reward tracks what happened: daily missions and achievements
// by id, and the right answers counted toward the challenge chest. Whoever sees an event
// reports it here with an amount; the tracks decide what it counts for (a mission not
// drawn today, a collected slot or a finished achievement takes nothing).
#include "game/save/GameIds.h"

namespace jq {

class ProgressReports {
public:
    virtual ~ProgressReports() = default;
    virtual void report(DailyMission mission, int amount) = 0;
    virtual void report(Achievement achievement, int amount) = 0;
    // A battle's right answers, counted toward the challenge chest.
    virtual void report_challenge_answers(int amount) = 0;
};

}  // namespace jq
