# The source of Debian's qt6-base, fetched once, for the Qt builds of scripts/windows and
# scripts/web. Sourced after common.sh; qt_source_tree needs HOST_QT_VERSION.
# shellcheck shell=bash

# The apt sources get a deb-src stanza beside each deb stanza (same URIs, suites, components
# and key), in each file that has none, when apt knows no source of qt6-base yet.
ensure_deb_src() {
  apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' && return 0
  local f added=false
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -Eq '^Types:.*deb-src' "$f" && continue
    echo "Adding deb-src stanzas to $f"
    as_root cp "$f" "$f.gm-orig"
    awk 'function flush() { if (s != "" && s ~ /(^|\n)Types:[^\n]*deb( |\n|$)/) {
                              t = s; sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src", t); sub(/^\n/, "", t)
                              out = out (out == "" ? "" : "\n") t "\n" } s = "" }
         { print }
         /^[ \t]*$/ { flush(); next }
         { s = s (s == "" ? "" : "\n") $0 }
         END { flush(); if (out != "") printf "\n%s", out }' "$f.gm-orig" | as_root tee "$f" >/dev/null
    as_root rm -f "$f.gm-orig"
    added=true
  done
  if [ -f /etc/apt/sources.list ] && ! grep -Eq '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list \
     && grep -Eq '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list; then
    echo "Adding deb-src lines to /etc/apt/sources.list"
    sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' /etc/apt/sources.list | as_root tee -a /etc/apt/sources.list >/dev/null
    added=true
  fi
  $added || die "apt knows no source of qt6-base and there is no apt source to add a deb-src entry beside"
  as_root apt-get update -qq || die "apt-get update failed"
  apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' || die "apt still finds no source of qt6-base"
}

# qt_source_tree: fetches the source of qt6-base of the host's version once into
# ${GM_QT_SOURCE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gruselomat}/src, shared by every Qt
# built from it, and prints the unpacked tree. Two builds at once fetch it once.
qt_source_tree() {
  local cache=${GM_QT_SOURCE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gruselomat}
  local src_dir=$cache/src/qt6-base-$HOST_QT_VERSION tree
  mkdir -p "$cache/src"
  exec 8>"$cache/src/fetch.lock"
  flock 8
  if [ ! -f "$src_dir/gm-source-complete" ]; then
    ensure_deb_src >&2
    echo "== Fetching the source of qt6-base $HOST_QT_VERSION" >&2
    rm -rf "$src_dir"
    mkdir -p "$src_dir"
    # apt-get source leaves its download in the current folder.
    (cd "$src_dir" && apt-get source -qq "qt6-base=$HOST_QT_VERSION" >fetch.log 2>&1) \
      || { tail -n 20 "$src_dir/fetch.log" >&2; die "apt-get source qt6-base failed"; }
    touch "$src_dir/gm-source-complete"
  fi
  exec 8>&-
  tree=$(find "$src_dir" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  if [ -z "$tree" ] || [ ! -x "$tree/configure" ]; then die "no unpacked source in $src_dir"; fi
  echo "$tree"
}
