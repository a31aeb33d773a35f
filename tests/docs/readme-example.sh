# Prints the automation-script example of README.md: the code block between the
# "script-example" markers. Fails when the markers or the block are missing, so a test
# built on it cannot pass on an empty script.
set -euo pipefail
readme="$1"
example=$(awk '/^<!-- script-example -->$/ { inside = 1; next }
               /^<!-- \/script-example -->$/ { inside = 0 }
               inside && !/^```/' "$readme")
if ! grep -q '^[a-z]' <<<"$example"; then
  echo "$readme has no script example between <!-- script-example --> markers" >&2
  exit 1
fi
printf '%s\n' "$example"
