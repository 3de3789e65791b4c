#!/usr/bin/env bash
# Plays one script with the native and the node driver, each on a fresh data folder, and prints
# "same NAME" when standard output, standard error and the exit status agree byte for byte,
# "DIFF NAME" otherwise. Scripts named *-N.kts with N a multiple of 5 play with --strict, and
# those with N a multiple of 3 with the settings file beside this script.
#   compare_one.sh NATIVE_DRIVER NODE_DRIVER_JS WORK_FOLDER SCRIPT
set -uo pipefail
native="$1" node_js="$2" work="$3" script="$4"
name="$(basename "$script" .kts)"
options=()
if [[ "$name" =~ -([0-9]+)$ ]]; then
  (( BASH_REMATCH[1] % 5 == 0 )) && options+=(--strict)
  (( BASH_REMATCH[1] % 3 == 0 )) && options+=(--settings "$(dirname "$0")/settings.ini")
fi
dir="$work/$name"
mkdir -p "$dir/native-data" "$dir/node-data"
"$native" "${options[@]}" --data-dir "$dir/native-data" "$script" >"$dir/native.out" 2>"$dir/native.err"
echo "status $?" >>"$dir/native.err"
node "$node_js" "${options[@]}" --data-dir "$dir/node-data" "$script" >"$dir/node.out" 2>"$dir/node.err"
echo "status $?" >>"$dir/node.err"
# The data folder's path is the one difference the two runs are allowed in their messages.
sed -i "s|$dir/node-data|$dir/native-data|g" "$dir/node.err"
if cmp -s "$dir/native.out" "$dir/node.out" && cmp -s "$dir/native.err" "$dir/node.err"; then
  echo "same $name"
  rm -rf "$dir"
else
  echo "DIFF $name"
fi
