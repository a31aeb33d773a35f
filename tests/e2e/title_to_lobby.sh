# From the title through the loading bar into the lobby in a real window, switching
# tabs and opening the settings, at a desktop size and at a tall phone aspect.
source "$(dirname "$0")/lib.bash" "$@"
rm -rf "$JQ_OUT/data"
for size in 1280x720 2340x1080; do
  cat > "$JQ_OUT/script-$size.jqs" <<SCRIPT
frames 10
expect-hidden Canvas/TouchScenesBtn
wait 1.6
expect-shown Canvas/TouchScenesBtn
expect-sound Music/Title
screenshot $JQ_OUT/title-$size.png
press Canvas/TouchScenesBtn
frames 3
expect-shown Canvas/LoadingBar
screenshot $JQ_OUT/loading-$size.png
wait-shown Canvas/HomeBtn 5
frames 2
expect-store Language 0
expect-store Item_0 2000
expect-shown Canvas/PageGroup/Page_Battle
wait 0.8
expect-sound Music/Lobby
screenshot $JQ_OUT/lobby-$size.png
press Teaching/Skip/Button
expect-store Teaching 999
press Canvas/HomeBtn/Tabs/Tab_3
expect-sound SE/Touch
expect-shown Canvas/PageGroup/Page_Shop
expect-hidden Canvas/PageGroup/Page_Battle
wait 0.2
screenshot $JQ_OUT/shop-$size.png
press Canvas/HomeBtn/Tabs/Tab_2
expect-shown Canvas/PageGroup/Page_Battle
press Canvas/FunctionBtn/Settings
expect-shown Windows/System_Page
press Windows/System_Page/Card/Body/SoundChoose/Music
expect-store Music 1
frames 3
screenshot $JQ_OUT/settings-$size.png
press Windows/System_Page/Card/Close
expect-hidden Windows/System_Page
SCRIPT
  run_windowed "$size" "$JQ_OUT/script-$size.jqs" --date 2024-05-20
  # Each scene's first frame leaves its picture list; the second size starts from a
  # fresh save but keeps the lists, so its pictures come decoded ahead of time.
  grep -qx "Image/Title/Background.png" "$JQ_OUT/data/first-frame-Title.txt" ||
    { echo "the title's picture list lacks its background"; exit 1; }
  grep -q "\.png$" "$JQ_OUT/data/first-frame-Lobby.txt" || { echo "the lobby has no picture list"; exit 1; }
  rm -f "$JQ_OUT"/data/settings.sqlite3*
done
rm -rf "$JQ_OUT/data"
# The title's orange banner sits above the centre; the lobby's dark tab bar runs along
# the bottom; the settings card is cream in the middle.
expect_colour "$JQ_OUT/title-1280x720.png" 300 130 680 110 FFA04A 60 2000
expect_colour "$JQ_OUT/lobby-1280x720.png" 0 640 1280 80 3B2A4A 40 5000
expect_colour "$JQ_OUT/settings-1280x720.png" 300 150 680 400 FFF4DC 30 20000
expect_colour "$JQ_OUT/lobby-2340x1080.png" 0 960 2340 120 3B2A4A 40 8000
