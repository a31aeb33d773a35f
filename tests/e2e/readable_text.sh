# Light captions over art are stroked in plum in a real window too: the title's subtitle
# over the pale sky and the Retreat caption over the sand (the window draws through the
# same rasterizer as screenshots, on the window's renderer).
source "$(dirname "$0")/lib.bash" "$@"
cat > "$JQ_OUT/title.jqs" <<SCRIPT
frames 20
screenshot $JQ_OUT/title.png
quit
SCRIPT
run_windowed 1280x720 "$JQ_OUT/title.jqs"
cat > "$JQ_OUT/battle.jqs" <<SCRIPT
frames 20
set-store DoubleCheck 1
press Teaching/Skip/Button
press Canvas/Debug/Stages/Stage0
wait-shown BattleCanvas/Command/Main 30
wait 2.5
screenshot $JQ_OUT/menu.png
quit
SCRIPT
run_windowed 1280x720 "$JQ_OUT/battle.jqs" --scene Lobby --debug --seed 3
# Unstroked, neither area holds a single plum pixel.
expect_colour "$JQ_OUT/title.png" 560 312 160 44 3B2A4A 30 800
expect_colour "$JQ_OUT/menu.png" 1120 664 95 32 3B2A4A 30 100
