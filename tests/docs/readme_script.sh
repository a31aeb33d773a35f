# The automation-script example of README.md, exactly as printed there, run headless on
# a new save from the first scene: it must pass and leave the screenshot it takes.
# Called as: bash readme_script.sh PATH/TO/jamoquest README.md OUTPUT_DIR
set -euo pipefail
bin="$1"
readme="$2"
out="$3/readme_script"
rm -rf "$out"
mkdir -p "$out"
bash "$(dirname "$0")/readme-example.sh" "$readme" > "$out/example.jqs"
cd "$out"
SDL_AUDIODRIVER=dummy "$bin" --headless --data-dir "$out/data" --script example.jqs
[ "$(head -c 8 title.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  { echo "the example's screenshot title.png is missing or not a PNG"; exit 1; }
