# Shared by scripts/run and scripts/test: packages, configure, build.
# GM_JOBS sets the parallel build jobs (default: all cores), for several worktrees at once.
# shellcheck shell=bash
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev libxcb1-dev
  libbenchmark-dev
  fonts-wine fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
  clang libclang-rt-14-dev clang-format clang-tidy clazy python3 strace
  poppler-utils
  time
)

# What the Windows build (scripts/windows) and the browser build (scripts/web) add, kept here so
# that scripts/test can install them all before it runs the two side by side: two installs at
# once meet on apt's lock.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix nsis zip python3 dpkg-dev)
# What runs the Windows program here; unzip for the zip's check.
WINE_PACKAGES=(wine wine64 xvfb xauth unzip)
WEB_PACKAGES=(emscripten zip brotli python3 python3-fonttools dpkg-dev)
# A node of its own (not Debian's) may be installed; Debian's npm would then conflict with it.
command -v node >/dev/null 2>&1 || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

die() { echo "error: $*" >&2; exit 1; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else die "need root (or sudo) to run: $*"
  fi
}

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  as_root apt-get update -qq || die "apt-get update failed"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
    || die "apt-get install failed for: ${missing[*]}"
}

# configure_tree <dir> <build type> [extra cmake args...]: configures the tree when it is
# new, and again from scratch when the arguments or the compiler and flags from the
# environment (CC, CXX, CXXFLAGS, LDFLAGS) differ from the last time: CMake reads those
# only on a fresh configure, so an old cache would silently keep the old ones.
configure_tree() {
  local dir=$1 type=$2; shift 2
  local gen=() fresh=()
  command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
  local args=(-DCMAKE_BUILD_TYPE="$type" "$@")
  local stamp
  stamp=$(printf '%s\n' "${gen[@]}" "${args[@]}" "CC=${CC:-}" "CXX=${CXX:-}" \
    "CXXFLAGS=${CXXFLAGS:-}" "LDFLAGS=${LDFLAGS:-}")
  if [ -f "$dir/CMakeCache.txt" ]; then
    [ "$(cat "$dir/gm-configure.stamp" 2>/dev/null)" = "$stamp" ] && return 0
    fresh=(--fresh)
  fi
  mkdir -p "$dir"
  cmake "${fresh[@]}" -S "$ROOT" -B "$dir" "${gen[@]}" "${args[@]}" >"$dir/configure.log" 2>&1 \
    || { tail -n 30 "$dir/configure.log" >&2; die "configuring $dir failed (full log: $dir/configure.log)"; }
  printf '%s\n' "$stamp" >"$dir/gm-configure.stamp"
}

# build_tree <dir> <build type> [extra cmake args...]
build_tree() {
  local dir=$1
  configure_tree "$@"
  cmake --build "$dir" --parallel "${GM_JOBS:-$(nproc)}" >"$dir/build.log" 2>&1 \
    || { tail -n 60 "$dir/build.log" >&2; die "build in $dir failed (full log: $dir/build.log)"; }
}

# build_fuzz_targets <dir>: the libFuzzer targets of fuzz/, built with clang.
build_fuzz_targets() {
  local dir=$1
  CC=clang CXX=clang++ configure_tree "$dir" RelWithDebInfo -DGM_FUZZ=ON -DBUILD_TESTING=OFF -DGM_BUILD_BENCH=OFF
  cmake --build "$dir" --parallel "${GM_JOBS:-$(nproc)}" --target gm_fuzz_targets >"$dir/build.log" 2>&1 \
    || { tail -n 60 "$dir/build.log" >&2; die "building the fuzz targets in $dir failed (full log: $dir/build.log)"; }
}

# wait_for_window lives in its own file, so that scripts running inside xvfb-run can take
# it without this file's shell options.
source "$ROOT/scripts/x11_window.sh"
