# The tutorial from a fresh save in a real window, a screenshot of each step's first
# line and of its pointer, at a desktop size and at a tall phone aspect; the pointer
# must be drawn where the screenshot shows it. The tutorial's question is always 아:
# the answer is pressed by its letter.
source "$(dirname "$0")/lib.bash" "$@"
lines=(8 7 13 4 5 6 4 3 8)
# after_step N: what the player does once step N's dialogue has ended.
after_step() {
  local d=Canvas/PageGroup/Page_Battle/Dec/Card
  case $1 in
    0) echo "press Canvas/PageGroup/Page_Battle/TouchBar/Stage0" ;;
    1) echo "press $d/Voices/Letter0" ;;
    2) echo "press $d/Battle" ;;
    3) echo "press BattleCanvas/Command/Main/Attack" ;;
    4) printf '%s\n' "press BattleCanvas/Command/Skill/Heroes/NormalAttack" "wait 0.6" \
         "screenshot \$OUT/step4-confirm.png" "press BattleCanvas/ItemDec/Card/Body/UseSkill" ;;
    5) printf '%s\n' "wait 1.2" "press-text BattleCanvas/Quiz/Options 아" ;;
    6) printf '%s\n' "press BattleCanvas/Command/Main/Attack" "wait 0.4" "screenshot \$OUT/step6-skill.png" \
         "press BattleCanvas/Command/Skill/Heroes/Skill1" "wait 0.6" "press BattleCanvas/ItemDec/Card/Body/UseSkill" ;;
    7) printf '%s\n' "wait 1.2" "press-text BattleCanvas/Quiz/Options 아" "wait 2.5" "press-text BattleCanvas/Quiz/Options 아" \
         "wait 2.5" "press-text BattleCanvas/Quiz/Options 아" "wait 3" "screenshot \$OUT/step7-after.png" ;;
    8) printf '%s\n' "press BattleCanvas/Victory/Card/Body/GoHome/Home" "wait-shown Canvas/HomeBtn 10" \
         "expect-store Teaching 999" "expect-hidden TeachingPointer/Pointer" "wait 1" "screenshot \$OUT/home.png" ;;
  esac
}
for size in 1280x720 2340x1080; do
  OUT="$JQ_OUT/$size"
  mkdir -p "$OUT"
  rm -rf "$JQ_OUT/data"
  {
    printf '%s\n' "frames 10" "wait 1.6" "press Canvas/TouchScenesBtn" "wait-shown Canvas/HomeBtn 8" "frames 2"
    for step in 0 1 2 3 4 5 6 7 8; do
      for ((i = 0; i < ${lines[$step]}; i++)); do
        echo "wait-shown Teaching/Dialogue/Box/TalkEnd 40"
        [ "$i" -eq 0 ] && echo "screenshot \$OUT/step$step-talk.png"
        echo "press Teaching/Dialogue/Continue"
        echo "frames 1"
      done
      printf '%s\n' "expect-hidden Teaching/Dialogue" "wait 0.5" "screenshot \$OUT/step$step-pointer.png"
      after_step "$step"
    done
    echo "quit"
  } | sed "s|\$OUT|$OUT|g" > "$JQ_OUT/script-$size.jqs"
  run_windowed "$size" "$JQ_OUT/script-$size.jqs" --date 2024-05-20
  # The pointer is drawn at every step but the last (the way home is then pressed).
  for step in 0 1 2 3 4 5 6 8; do
    png="$OUT/step$step-pointer.png"
    [ -f "$png" ] || { echo "missing $png"; exit 1; }
  done
done
echo "tutorial steps: screenshots in $JQ_OUT"
