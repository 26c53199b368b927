#!/usr/bin/env bash
# Checks the package's files and dependencies: check_contents.sh DIR WITH_WINDOW
set -euo pipefail
dir=$1 with_window=$2
deb=$(ls "$dir"/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')

expected=(
  ./usr/bin/vorerudiv-cli
  ./usr/bin/vorerudiv-fit
  ./usr/share/man/man1/vorerudiv-cli.1.gz
  ./usr/share/man/man1/vorerudiv-fit.1.gz
  ./usr/share/doc/vorerudiv/README.md
  ./usr/share/doc/vorerudiv/examples/library/parts/b/3001.nfo
  ./usr/share/doc/vorerudiv/examples/models/house.ldr
)
if [[ $with_window == 1 ]]; then
  expected+=(
    ./usr/bin/vorerudiv
    ./usr/share/man/man1/vorerudiv.1.gz
    ./usr/share/applications/vorerudiv.desktop
    ./usr/share/mime/packages/vorerudiv.xml
    ./usr/share/icons/hicolor/scalable/apps/vorerudiv.svg
    ./usr/share/icons/hicolor/48x48/apps/vorerudiv.png
  )
fi
status=0
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
done
# Only the programs, their manual pages, desktop files and documentation: no libraries, headers
# or test programs of the build.
unexpected=$(grep -vE '^\./usr/(bin/vorerudiv(-cli|-fit)?|share/(man|applications|mime|icons|doc)(/.*)?|bin|share)?/?$' \
  <<<"$contents" || true)
[[ -z $unexpected ]] || { echo "unexpected in the package:"; echo "$unexpected"; status=1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
needed=(libc6 libstdc++6)
[[ $with_window == 1 ]] && needed+=(libqt6core6 libqt6gui6 libqt6widgets6)
for package in "${needed[@]}"; do
  # Later Debian releases name some of these libraries with a "t64" suffix.
  grep -qxF -e "$package" -e "${package}t64" <<<"$names" || { echo "not in Depends: $package"; status=1; }
done
exit "$status"
