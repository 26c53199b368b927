#!/usr/bin/env bash
# Every option in a program's --help is in its manual page: manuals_cover_options.sh MANDIR PROGRAM...
set -euo pipefail
mandir=$1
shift
status=0
for program in "$@"; do
  name=$(basename "$program")
  page=$mandir/$name.1
  [[ -f $page ]] || { echo "no manual page for $name"; status=1; continue; }
  # The page as man shows it: roff's \- is a plain hyphen there.
  text=$(sed 's/\\-/-/g' "$page")
  options=$("$program" --help | grep -oE '(^|[[ ])--[a-z]+' | grep -oE -- '--[a-z]+' | sort -u)
  [[ -n $options ]] || { echo "$name --help names no options"; status=1; }
  for option in $options; do
    grep -qF -- "$option" <<<"$text" || { echo "$name(1) does not describe $option"; status=1; }
  done
done
exit "$status"
