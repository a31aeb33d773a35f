# The first screen in a real window, driven by the automation-script example printed in
# README.md: the title is drawn (its orange banner above the centre), touch to start
# leads into the lobby, and the example's checks pass there too.
source "$(dirname "$0")/lib.bash" "$@"
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/../docs/readme-example.sh" "$here/../../README.md" > "$JQ_OUT/script.jqs"
(cd "$JQ_OUT" && run_windowed 1280x720 "$JQ_OUT/script.jqs")
expect_colour "$JQ_OUT/title.png" 300 130 680 110 FFA04A 60 2000
