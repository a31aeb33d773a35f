#!/usr/bin/env bash
# The save is reached only through jq::Save (game/save/). Outside that folder the game
# and the autoplay bot (game/autoplay/) never call the settings store, never include it
# or the key table, and never spell a stored key. Prints each offending line and fails
# when there is one.
#
#   tests/lint/save_access.sh [SOURCE_DIR]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 2

keys_header=game/save/StoredKeys.h
[[ -f $keys_header ]] || { echo "no $keys_header"; exit 2; }
# The exact keys, as the key table spells them ("Language", "CV", ...).
exact=$(sed -n 's/^inline constexpr const char\* k[A-Za-z]* = "\([^"]*\)";.*/\1/p' "$keys_header" |
  grep -v '_$' | paste -sd '|')
[[ -n $exact ]] || { echo "no key names found in $keys_header"; exit 2; }
# A whole string literal that is a stored key or starts a key family.
literal="\"($exact)\"|\"(Item_|Pass_|UnlockChar_)[0-9]*\"|\"missions[0-9]*(_Scale|_Get)?\"|\"Achievement_[0-9]*(_Scale)?\""

mapfile -t files < <(find game -path game/save -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
awk -v literal="$literal" '
    FNR == 1 { file = FILENAME }
    {
      code = $0
      sub(/\/\/.*/, "", code)  # comments may name keys
      why = ""
      if (code ~ /(^|[^A-Za-z0-9_])(get_int|set_int)[[:space:]]*\(/) {
        why = "calls the settings store"
      } else if (code ~ /\.store\(\)|(^|[^A-Za-z0-9_])SettingsStore([^A-Za-z0-9_]|$)|settings_store\.h|StoredKeys\.h|(^|[^A-Za-z0-9_])keys::/) {
        why = "reaches the settings store or the key table"
      } else if (code ~ literal && code !~ /add_child\(|find\(|ui::[a-z_]+\(|"(Image|Face)\/|play_sound_effect\(/) {
        # Building the scene tree names objects with some of the same words ("Music",
        # "Item_3", "Teaching"), and one sound is named like a key ("Leader"): a line that
        # adds, finds or draws an object, or plays a sound, is not a use of the save.
        why = "spells a stored key"
      }
      if (why != "") {
        line = $0
        sub(/^[[:space:]]+/, "", line)
        printf "%s:%d: %s (use jq::Save): %s\n", file, FNR, why, line
        found = 1
      }
    }
    END { exit found ? 1 : 0 }
  ' "${files[@]}"
status=$?
[[ $status -eq 0 ]] && echo "save access: only game/save/ reaches the store"
exit $status
