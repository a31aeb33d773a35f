# The title, the lobby and a battle in real windows of 4:3 and 21:9: the backdrops
# reach every edge (no empty black where the window shows more canvas than the art's
# 16:9), and the lobby's corner buttons stay inside the top bar.
source "$(dirname "$0")/lib.bash" "$@"
for size in 1024x768 2520x1080; do
  rm -rf "$JQ_OUT/data"
  cat > "$JQ_OUT/script-$size.jqs" <<SCRIPT
frames 10
wait 1.6
screenshot $JQ_OUT/title-$size.png
press Canvas/TouchScenesBtn
wait-shown Canvas/HomeBtn 5
wait-shown Teaching/Skip/Button 5
press Teaching/Skip/Button
wait 0.8
screenshot $JQ_OUT/lobby-$size.png
set-store DoubleCheck 1
press Canvas/PageGroup/Page_Battle/TouchBar/Stage0
press Canvas/PageGroup/Page_Battle/Dec/Card/Battle
wait-shown BattleCanvas/Command/Main 30
wait 0.3
screenshot $JQ_OUT/battle-$size.png
SCRIPT
  run_windowed "$size" "$JQ_OUT/script-$size.jqs" --date 2024-05-20 --seed 3
done
rm -rf "$JQ_OUT/data"
# The window's empty colour is #14121F. At 4:3 the canvas shows more above and below
# the art: the title's top and bottom rows and the battle's band under the top bar
# (which is 59 pixels deep here) must be covered by the backdrops.
expect_no_colour "$JQ_OUT/title-1024x768.png" 0 0 1024 24 14121F 6 0
expect_no_colour "$JQ_OUT/title-1024x768.png" 0 744 1024 24 14121F 6 0
expect_no_colour "$JQ_OUT/battle-1024x768.png" 0 60 1024 100 14121F 6 0
# The quit button's red is in the top bar's right end at 4:3, not below the bar.
expect_colour "$JQ_OUT/lobby-1024x768.png" 950 0 74 58 E0413A 30 300
# At 21:9 the canvas shows more at the sides: the side columns must be covered.
for shot in title lobby battle; do
  expect_no_colour "$JQ_OUT/$shot-2520x1080.png" 0 200 40 700 14121F 6 0
  expect_no_colour "$JQ_OUT/$shot-2520x1080.png" 2480 200 40 700 14121F 6 0
done
