#!/usr/bin/env bash
# Installs every Debian package the build, the game, the tests, the benchmarks and the picture tools need.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libstb-dev libpng-dev libturbojpeg0-dev
  libbox2d-dev libtweeny-dev libcurl4-openssl-dev ca-certificates zlib1g-dev
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  fonts-dejavu-core
  clang libclang-rt-14-dev llvm
  # Drawing the committed pictures (tools/art/render.sh); the build does not need them.
  librsvg2-bin pngquant python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}"
  echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
