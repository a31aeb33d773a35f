# A battle in a real window: the opening, the command menu, a quiz question, a wrong
# answer, a right one and the win, each screenshot checked for what must be on it.
source "$(dirname "$0")/lib.bash" "$@"
cat > "$JQ_OUT/script.jqs" <<SCRIPT
frames 20
set-store DoubleCheck 1
press Teaching/Skip/Button
set-store Teaching 0
press Canvas/Debug/Stages/Stage0
wait 2.2
screenshot $JQ_OUT/opening.png
wait-shown BattleCanvas/Command/Main 30
set-store Teaching 999
screenshot $JQ_OUT/menu.png
press BattleCanvas/Command/Main/Attack
press BattleCanvas/Command/Skill/Heroes/NormalAttack
wait-shown BattleCanvas/Quiz 5
wait 0.5
screenshot $JQ_OUT/quiz.png
press Canvas/Debug/Answers/Wrong
wait 0.3
expect-shown BattleCanvas/Quiz/Wrong
screenshot $JQ_OUT/wrong.png
press BattleCanvas/Quiz/Wrong/Next
wait-shown BattleCanvas/Command/Main 30
press Canvas/Debug/TestBattle
press BattleCanvas/Command/Main/Attack
press BattleCanvas/Command/Skill/Heroes/NormalAttack
wait-shown BattleCanvas/Quiz 5
wait 0.5
press Canvas/Debug/Answers/Right
wait 0.3
screenshot $JQ_OUT/right.png
wait-shown BattleCanvas/Victory 30
wait 1
screenshot $JQ_OUT/win.png
expect-log 玩家獲勝!!
expect-store Complete 1
SCRIPT
run_windowed 1280x720 "$JQ_OUT/script.jqs" --scene Lobby --debug --seed 3
# The quiz panel is cream in the middle of the window; the wrong answer tints it red.
expect_colour "$JQ_OUT/quiz.png" 440 200 400 300 FFF4DC 24 20000
expect_colour "$JQ_OUT/wrong.png" 440 200 400 300 FFE0D0 40 5000
# The right answer is shown green, after a wrong answer and after a right one.
expect_colour "$JQ_OUT/wrong.png" 440 250 400 270 B3F993 30 5000
expect_colour "$JQ_OUT/right.png" 440 250 400 270 B3F993 30 5000
# The result card sits in the middle after the win.
expect_colour "$JQ_OUT/win.png" 440 200 400 300 FFF4DC 24 20000
