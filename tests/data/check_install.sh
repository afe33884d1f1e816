#!/usr/bin/env bash
# Checks of the installed tree:
#   check_install.sh <case> <build dir> <prefix> <debian layout ON|OFF> <app id> <version> "<icon sizes>"
# "install" installs into the prefix; the other cases read what it installed.
set -euo pipefail

case_name=$1 build=$2 prefix=$3 debian=$4 id=$5 version=$6
read -r -a sizes <<<"$7"

fail() { echo "FAIL: $*" >&2; exit 1; }

expected_files() {
  echo bin/gruselomat
  echo share/applications/$id.desktop
  echo share/metainfo/$id.metainfo.xml
  for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo share/icons/hicolor/scalable/apps/$id.svg
  echo share/doc/gruselomat/LICENSE
  echo share/doc/gruselomat/README.md
  # The licence of the compiled-in fonts, which a build using the system's copy lacks.
  grep -qx 'GM_SYSTEM_FONTS:BOOL=ON' "$build/CMakeCache.txt" || echo share/doc/gruselomat/LICENSE.fonts
  if [ "$debian" = ON ]; then
    echo share/doc/gruselomat/changelog.gz
    echo share/doc/gruselomat/copyright
    echo share/man/man6/gruselomat.6.gz
  else
    echo share/man/man6/gruselomat.6
  fi
}

# The program, run as from a terminal without any display.
run_bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/gruselomat" "$@"; }

# "WxH" of an SVG icon from its root element, or a reason on stderr and status 1. Read
# directly, since ImageMagick reads SVG only through a delegate a bare system lacks. A
# desktop sizes the icon by its viewBox, so width, height and viewBox must all agree.
svg_size() {
  /usr/bin/python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
try:
    root = ET.parse(sys.argv[1]).getroot()
except (OSError, ET.ParseError) as e:
    sys.exit(f"not readable as XML: {e}")
if root.tag != "{http://www.w3.org/2000/svg}svg":
    sys.exit(f"root element is {root.tag}, not svg")
w, h, box = root.get("width"), root.get("height"), root.get("viewBox")
if not (w and h and box):
    sys.exit("width, height or viewBox is missing")
if not (w.isdigit() and h.isdigit()):
    sys.exit(f"width {w} and height {h} are not plain pixel counts")
if box.replace(",", " ").split() != ["0", "0", w, h]:
    sys.exit(f"viewBox {box} does not match width {w} and height {h}")
print(f"{w}x{h}")
PY
}

case $case_name in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
  diff -u <(expected_files | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) \
    || fail "installed files differ from the expected list (- expected, + installed)"
  [ -x "$prefix/bin/gruselomat" ] || fail "program is not executable"
  ;;
desktop-file)
  file=$prefix/share/applications/$id.desktop
  desktop-file-validate "$file" || fail "desktop-file-validate"
  grep -qx "Exec=gruselomat" "$file" || fail "Exec is not the installed program"
  grep -qx "Icon=$id" "$file" || fail "Icon is not the application id"
  grep -qx "Name\[de\]=Gruselomat" "$file" || fail "no German Name"
  grep -q "^Comment\[de\]=" "$file" || fail "no German Comment"
  grep -q "^Comment=" "$file" || fail "no English Comment"
  ;;
metainfo)
  out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) \
    || { echo "$out"; fail "appstreamcli validate"; }
  if grep -qE '^(E|W):' <<<"$out"; then echo "$out"; fail "appstreamcli reports errors or warnings"; fi
  # The release notes, in the metainfo and in Debian's changelog, begin with this version.
  newest=$(grep -m 1 -o '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml")
  [ "$newest" = "<release version=\"$version\"" ] || fail "the metainfo's newest release is not $version: $newest"
  changelog=$(cd "$(dirname "$0")/../.." && pwd)/data/debian/changelog
  newest=$(head -n 1 "$changelog")
  [[ "$newest" == "gruselomat ($version) "* ]] || fail "Debian's changelog does not begin with $version: $newest"
  ;;
icon-sizes)
  for s in "${sizes[@]}"; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png")
    [ "$got" = "${s}x${s}" ] || fail "icon in ${s}x${s} is $got"
  done
  got=$(svg_size "$prefix/share/icons/hicolor/scalable/apps/$id.svg") || fail "scalable icon: unreadable"
  [ "$got" = 256x256 ] || fail "scalable icon is $got, not a 256x256 SVG"
  ;;
svg-size-check)
  # The size check itself: it must reject every icon that is not a 256x256 SVG.
  dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
  ns='xmlns="http://www.w3.org/2000/svg"'
  while IFS='|' read -r want svg; do
    printf '%s\n' "$svg" >"$dir/icon.svg"
    got=$(svg_size "$dir/icon.svg" 2>/dev/null) || got=rejected
    [ "$got" = "$want" ] || fail "svg_size says $got for: $svg (expected $want)"
  done <<EOF2
256x256|<svg $ns width="256" height="256" viewBox="0 0 256 256"/>
255x256|<svg $ns width="255" height="256" viewBox="0 0 255 256"/>
rejected|<svg $ns width="256" height="256" viewBox="0 0 128 128"/>
rejected|<svg $ns width="256" height="256"/>
rejected|<svg $ns width="100%" height="100%" viewBox="0 0 256 256"/>
rejected|<svg width="256" height="256" viewBox="0 0 256 256"/>
rejected|<svg $ns width="256" height="256" viewBox="0 0 256 256">
EOF2
  ;;
manual-page)
  page=$prefix/share/man/man6/gruselomat.6
  [ "$debian" = ON ] && page=$page.gz
  header=$(zcat -f "$page" | head -n 1)
  # .TH name section date source manual: the source names the version.
  [[ "$header" =~ ^\.TH\ GRUSELOMAT\ 6\ \"[0-9-]+\"\ \"Gruselomat\ $version\"\ \"Games\ Manual\"$ ]] \
    || fail "the manual page's header does not name version $version: $header"
  ;;
command-line)
  out=$(run_bare --version) || fail "--version exits with $?"
  [ "$out" = "Gruselomat $version" ] || fail "--version printed: $out"
  out=$(run_bare --help) || fail "--help exits with $?"
  [ "$(head -n 1 <<<"$out")" = "Usage: gruselomat [--help | --version]" ] || fail "--help starts with: $(head -n 1 <<<"$out")"
  for line in "  Right, Up       next week on the results page" "  --version       show the version and exit"; do
    grep -qxF -- "$line" <<<"$out" || fail "--help lacks: $line"
  done
  status=0; out=$(run_bare --unknown --help 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] && [ "$out" = "gruselomat: unknown option '--unknown' (see gruselomat --help)" ] \
    || fail "an unknown option before --help: status $status, said: $out"
  out=$(run_bare --horoscope 1,1,1,1,1 --week 24) || fail "--horoscope exits with $?"
  [ "$(head -n 3 <<<"$out")" = $'24. Woche\n\nGesundheit' ] || fail "--horoscope printed: $(head -n 3 <<<"$out")"
  status=0; out=$(run_bare --horoscope 1,1,1 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] && [ "$out" = "gruselomat: --horoscope needs 5 answer numbers, one per question; got 3" ] \
    || fail "--horoscope with three answers: status $status, said: $out"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
