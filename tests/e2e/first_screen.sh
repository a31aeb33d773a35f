# The first screen in a real window: the title is drawn in its colour, and the
# button plays its sound and counts the press in the store.
source "$(dirname "$0")/lib.bash" "$@"
cat > "$JQ_OUT/script.jqs" <<SCRIPT
frames 10
screenshot $JQ_OUT/first.png
press Canvas/PlayButton
expect-sound SE/Touch
expect-store StartScreen_Presses 1
SCRIPT
run_windowed 1280x720 "$JQ_OUT/script.jqs" --scene Start
# The title "Jamo Quest" sits around the middle of the window in warm yellow #FFD65A.
expect_colour "$JQ_OUT/first.png" 400 280 480 100 FFD65A 40 2000
