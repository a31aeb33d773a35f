#!/usr/bin/env bash
# The include checker on small trees: a clean layering passes, and each planted fault
# (an include of a higher folder, of tools/, a relative include into another folder, a
# cycle) fails with a line that names the file.
set -uo pipefail
python=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect STATUS PATTERN COMMAND...: exit status and a line of the output
    local want=$1 pattern=$2
    shift 2
    local out status
    out=$("$@" 2>&1)
    status=$?
    if [[ $status -ne $want ]] || ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAIL: $* -> status $status (want $want), output:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

tree() {  # a fresh tree: low <- mid <- top, each file including the layer below
    rm -rf "$work/t" && mkdir -p "$work/t/game/low" "$work/t/game/mid/sub" "$work/t/game/top" "$work/t/tools/x"
    echo '#pragma once' >"$work/t/game/low/A.h"
    printf '#include "game/low/A.h"\n#include <vector>\n' >"$work/t/game/mid/B.h"
    printf '#include "game/mid/B.h"\n#include "B.h"\n' >"$work/t/game/mid/sub/C.cpp"
    printf '#include "game/mid/B.h"\n#include "game/low/A.h"\n' >"$work/t/game/top/D.cpp"
    echo '#pragma once' >"$work/t/tools/x/T.h"
}

tree
expect 0 'mid -> low \(1\)' "$python" "$script" graph "$work/t"
expect 0 '^$|.' "$python" "$script" check "$work/t" mid low "$work/stamp"
[[ -f $work/stamp ]] || { echo "FAIL: a passing check writes its stamp"; failures=$((failures + 1)); }
expect 0 '^$|.' "$python" "$script" check "$work/t" top mid,low

# A lower folder including a higher one.
tree
echo '#include "game/top/D.h"' >>"$work/t/game/low/A.h"
expect 1 'game/low/A.h:2: includes game/top/D.h: game/low may not use game/top' \
    "$python" "$script" check "$work/t" low ""
# The same fault seen from the whole tree: a cycle low -> top -> low.
expect 1 'cycle: low <-> mid <-> top' "$python" "$script" graph "$work/t"

# A folder that skips a layer it did not list.
tree
expect 1 'game/top/D.cpp:2: includes game/low/A.h: game/top may not use game/low \(allowed: mid\)' \
    "$python" "$script" check "$work/t" top mid

# tools/ is never reachable from the game.
tree
echo '#include "tools/x/T.h"' >>"$work/t/game/mid/B.h"
expect 1 'game/mid/B.h:3: includes tools/x/T.h: game/mid may not use tools/' \
    "$python" "$script" check "$work/t" mid low

# A relative include that climbs into another folder counts as that folder.
tree
echo '#include "../../top/D.cpp"' >>"$work/t/game/mid/sub/C.cpp"
expect 1 'game/mid/sub/C.cpp:3: includes game/top/D.cpp: game/mid may not use game/top' \
    "$python" "$script" check "$work/t" mid low

# A failing check leaves no stamp behind, so the build tries again.
rm -f "$work/stamp2"
expect 1 'may not use' "$python" "$script" check "$work/t" mid low "$work/stamp2"
[[ ! -f $work/stamp2 ]] || { echo "FAIL: a failing check wrote its stamp"; failures=$((failures + 1)); }

exit $((failures > 0))
