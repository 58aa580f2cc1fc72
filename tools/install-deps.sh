#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing TINTLACE need; with --bench
# also those the benchmarks need (an X server for the start-up benchmark, Xlib to watch it).
# Idempotent: does nothing when every package is already installed.
#
#   tools/install-deps.sh            what `make run`, `make test` and `make test-sanitize` need
#   tools/install-deps.sh --fuzz     also clang and its libFuzzer runtime (`make fuzz`)
#   tools/install-deps.sh --format   also clang-format (`make format`, `make format-check`)
#   tools/install-deps.sh --web      also chromium, for the test that looks at the CSS gradient
set -eu
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools libgl-dev
  qt6-svg-dev
  zlib1g-dev libdeflate-dev libzopfli-dev libpng-dev libicu-dev libfontconfig-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core fonts-urw-base35
  fonts-noto-color-emoji
  desktop-file-utils appstream librsvg2-bin
  pngcheck python3-pil
)
for option in "$@"; do
  case "$option" in
    # The fuzzers build with clang; libFuzzer's runtime is a package of its own on Debian 12.
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --format) packages+=(clang-format) ;;
    # The start-up benchmark shows windows on an X server of its own; the PNG benchmark
    # compares the encoder with these optimisers.
    --bench) packages+=(xvfb libx11-dev apngopt apngasm zopfli optipng) ;;
    # The CSS gradient test renders the markup in a headless browser; it skips without one.
    --web) packages+=(chromium) ;;
    *) echo "usage: $0 [--fuzz] [--format] [--bench] [--web]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
