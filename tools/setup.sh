#!/usr/bin/env bash
# Installs what building, running and testing the game needs on Debian.
# Idempotent: prints nothing and changes nothing when every package is present.
#   tools/setup.sh          what make build, make run and make test need
#   tools/setup.sh --fuzz   and what make fuzz needs besides (clang and its fuzzer runtime)
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libfontconfig-dev
    libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
    timgm6mb-soundfont
    fonts-dotgothic16 fonts-ipafont-gothic fonts-ipafont-mincho
    xvfb xauth xdotool x11-utils openbox
)
if [[ "${1:-}" == "--fuzz" ]]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
