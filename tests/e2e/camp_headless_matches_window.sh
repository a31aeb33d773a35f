# The camp with all six heroes resting, drawn by the window's renderer and by the
# headless (software) one from the same script: the two pictures must match. The
# renderers round picture edges differently, so the difference is thresholded and
# eroded: edges one or two pixels apart vanish, a picture drawn by one renderer
# only (a mirrored hero, say) leaves a blob thousands of pixels large.
source "$(dirname "$0")/lib.bash" "$@"
command -v convert > /dev/null || { echo "ImageMagick's convert is needed"; exit 1; }
for size in 1280x720 1024x768; do
  for how in window headless; do
    cat > "$JQ_OUT/$how-$size.jqs" <<SCRIPT
set-store UnlockChar_1 1
set-store UnlockChar_2 1
set-store UnlockChar_3 1
set-store UnlockChar_4 1
set-store UnlockChar_5 1
set-store Teaching 999
frames 30
screenshot $JQ_OUT/$how-$size.png
quit
SCRIPT
  done
  run_windowed "$size" "$JQ_OUT/window-$size.jqs" --scene Lobby --seed 5
  "$JQ_BIN" --headless --size "$size" --data-dir "$JQ_OUT/data-headless-$size" \
    --script "$JQ_OUT/headless-$size.jqs" --scene Lobby --seed 5
  apart=$(convert "$JQ_OUT/window-$size.png" "$JQ_OUT/headless-$size.png" -compose difference -composite \
    -colorspace gray -threshold 12% -morphology Erode Square:2 -format "%[fx:round(mean*w*h)]" info:)
  echo "$size: $apart pixels apart"
  if (( apart > 300 )); then
    echo "the headless picture differs from the window's at $size ($apart pixels)"
    exit 1
  fi
done
