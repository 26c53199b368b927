#!/usr/bin/env bash
# Builds the Debian package into an empty directory: build_package.sh CPACK CONFIG DIR
set -euo pipefail
cpack=$1 config=$2 dir=$3
if ! command -v dpkg-shlibdeps >/dev/null; then
  echo "skipped: dpkg-shlibdeps (package dpkg-dev) is not installed"
  exit 77
fi
rm -rf "$dir"
"$cpack" -G DEB --config "$config" -B "$dir" >"$dir.log" 2>&1 || { cat "$dir.log"; exit 1; }
ls "$dir"/*.deb
