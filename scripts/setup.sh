#!/usr/bin/env bash
# Installs the Debian packages the build uses (only those missing), then
# configures and builds the default preset: everything, or only the targets
# given (scripts/setup.sh fishclient fishpack). Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libluajit2-5.1-dev lua-lpeg-dev lua-bit32-dev lua-socket-dev lua-cjson-dev
  libpugixml-dev nlohmann-json3-dev libssl-dev libasio-dev
  libcurl4-openssl-dev libcpp-httplib-dev libzip-dev libstb-dev libpng-dev libjpeg62-turbo-dev
  libqrencode-dev libfmt-dev libzbar-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi

preset="${FISH_PRESET:-default}"
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" --target "$@" -- -l"$(nproc)"
else
  cmake --build --preset "$preset" -- -l"$(nproc)"
fi
