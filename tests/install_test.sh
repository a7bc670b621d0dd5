#!/usr/bin/env bash
# Installs a build, then builds the README's example against the installed copy and runs both it and the program.
set -euo pipefail
source_dir=$1
build_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

sed -n '/^```cpp$/,/^```$/{/^```/d;p}' "$source_dir/README.md" | diff - "$source_dir/examples/host/main.cpp"

cmake --install "$build_dir" --prefix "$work/prefix"
cmake -S "$source_dir/examples/host" -B example -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build example

cp "$source_dir/examples/report.xml" in.xml
example/example >text
grep -q 'Quarterly report' text
prefix/bin/wordml convert out.xml again.xml
xmllint --noout again.xml
