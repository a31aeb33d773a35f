# The command line of the real binary: a table of arguments, the exit status and a line
# the output (stdout and stderr together) must hold.
# Called as: bash command_line.sh PATH/TO/jamoquest OUTPUT_DIR
set -uo pipefail
bin="$1"
out="$2/command_line"
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
failures=0

# check STATUS LINE ARGS...: run the binary with ARGS on a fresh save folder; the output
# must hold LINE as a whole line (check_holds: a line holding LINE).
check() {
  local want_status="$1" want_line="$2"
  shift 2
  rm -rf "$out/data"
  local got status
  got=$("$bin" --data-dir "$out/data" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! grep -q${match-x}F -- "$want_line" <<<"$got"; then
    echo "FAIL: jamoquest $*: status $status (want $want_status), output:"
    echo "$got"
    echo "--- wanted the line: $want_line"
    failures=$((failures + 1))
  fi
}

check_holds() { match="" check "$@"; }

check 0 "  --scene NAME           start in scene NAME instead of the first one" --help
check 0 "                         (Title, Lobby)" --help
check 2 "jamoquest: unknown scene \"Nope\" (scenes: Title, Lobby)" --headless --frames 1 --scene Nope
check 2 "jamoquest: unknown scene \"Start\" (scenes: Title, Lobby)" --headless --frames 1 --scene Start
check 2 "jamoquest: unknown option \"--nope\"" --nope
check 2 "                         (Title, Lobby)" --nope
check 0 "Language=0" --headless --frames 3 --scene Lobby --dump-store

# Asked for something the run did not do: never a success.
fx="$out/fixtures"
mkdir -p "$fx"
script() { printf "$2" >"$fx/$1.jqs"; }
script empty ""
script comments "# nothing but a comment\n\n"
script unfinished "wait 5\nexpect-shown Canvas/Nope\n"
script text_blank "expect-text Canvas/Subtitle \t\n"
script text_space "expect-text Canvas/Subtitle \n"
script wait_nan "frames 1\nwait nan\n"
script wait_inf "wait inf\n"
script wait_negative "wait -1\n"
script shown_nan "wait-shown Canvas/Nope nan\n"
script shown_inf "frames 1\nwait-shown Canvas/Nope inf\n"
script outlived "frames 2\nwait 600\n"
script passes "frames 3\nexpect-shown Canvas/PageGroup/Page_Battle\n"
check 1 "$fx: is a folder, not a script" --headless --script "$fx"
check 1 "$fx/absent.jqs: cannot read the script" --headless --script "$fx/absent.jqs"
check 1 "$fx/empty.jqs: the script has no commands" --headless --script "$fx/empty.jqs"
check 1 "$fx/comments.jqs: the script has no commands" --headless --script "$fx/comments.jqs"
check 1 "$fx/unfinished.jqs:1: --frames 5 ended the run here; the script did not finish" \
  --headless --frames 5 --script "$fx/unfinished.jqs"
check 1 "$fx/outlived.jqs:2: the autoplay run ended here; the script did not finish" \
  --headless --autoplay 1 --script "$fx/outlived.jqs"
check 1 "$fx/text_blank.jqs:1: text is \"韓語40音\", expected \"\"" --headless --script "$fx/text_blank.jqs"
check 1 "$fx/text_space.jqs:1: text is \"韓語40音\", expected \"\"" --headless --script "$fx/text_space.jqs"
check 1 "$fx/wait_nan.jqs:2: wait needs a number of seconds" --headless --script "$fx/wait_nan.jqs"
check 1 "$fx/wait_inf.jqs:1: wait needs a number of seconds" --headless --script "$fx/wait_inf.jqs"
check 1 "$fx/wait_negative.jqs:1: wait needs a number of seconds" --headless --script "$fx/wait_negative.jqs"
check 1 "$fx/shown_nan.jqs:1: wait-shown limit must be a number of seconds" --headless --script "$fx/shown_nan.jqs"
check 1 "$fx/shown_inf.jqs:2: wait-shown limit must be a number of seconds" --headless --script "$fx/shown_inf.jqs"
check 0 "Language=0" --headless --scene Lobby --script "$fx/passes.jqs" --dump-store
for a in nan -nan inf -0.1 1.5 0.5x ""; do
  check 2 "jamoquest: --accuracy needs a number from 0 to 1" --headless --autoplay 1 --accuracy "$a"
done
check 1 "autoplay: cannot write the report /dev/full" --headless --autoplay 1 --report /dev/full
check 1 "autoplay: cannot write the report $fx/no-such-folder/run.csv" \
  --headless --autoplay 1 --report "$fx/no-such-folder/run.csv"
check 2 "jamoquest: --report needs --autoplay: only the bot writes one" --headless --frames 1 --report "$fx/run.csv"

# A font that cannot show the game's texts: the game refuses to start and says why, in
# one line. The resource folder is the real one with only its font replaced.
res="$(cd "$(dirname "$bin")/.." && pwd)/res"
font_case() {  # font_case NAME: a copy of the resource folder whose font NAME prepares
  local dir="$fx/res-$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  for f in "$res"/*; do ln -s "$f" "$dir/$(basename "$f")"; done
  rm "$dir/Font"
  mkdir "$dir/Font"
  echo "$dir"
}
r=$(font_case missing)
JAMOQUEST_RES="$r" check 1 "jamoquest: cannot start: the font $r/Font/JamoQuest.otf is missing" --headless --frames 1
r=$(font_case empty)
: >"$r/Font/JamoQuest.otf"
JAMOQUEST_RES="$r" check 1 "jamoquest: cannot start: the font $r/Font/JamoQuest.otf is empty" --headless --frames 1
r=$(font_case folder)
mkdir "$r/Font/JamoQuest.otf"
JAMOQUEST_RES="$r" check 1 "jamoquest: cannot start: the font $r/Font/JamoQuest.otf is not a file" --headless --frames 1
r=$(font_case text)
printf 'not a font at all\n%.0s' $(seq 200) >"$r/Font/JamoQuest.otf"
JAMOQUEST_RES="$r" check_holds 1 "jamoquest: cannot start: the font $r/Font/JamoQuest.otf cannot be read: " --headless --frames 1
r=$(font_case truncated)
head -c 4096 "$res/Font/JamoQuest.otf" >"$r/Font/JamoQuest.otf"
JAMOQUEST_RES="$r" check_holds 1 "jamoquest: cannot start: the font $r/Font/JamoQuest.otf " --headless --frames 1
r=$(font_case real)
ln -s "$res/Font/JamoQuest.otf" "$r/Font/JamoQuest.otf"
JAMOQUEST_RES="$r" check 0 "Language=0" --headless --scene Lobby --frames 3 --dump-store


[ "$failures" -eq 0 ]
