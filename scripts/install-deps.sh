#!/usr/bin/env bash
# Brings a Debian 12 machine to what the build needs. Safe to run again:
# when every package is already there it prints nothing and exits 0.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  # The linker of every build: several times faster than the default one.
  lld
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  liblzma-dev zlib1g-dev libsqlite3-dev libcurl4-openssl-dev
  # SHA-256 of the bundle archive's entries (libcrypto).
  libssl-dev
  fonts-dejavu-core
  # The fuzz build (scripts/fuzz.sh): clang, libFuzzer and the sanitizer
  # runtimes, and the symbolizer that names the lines of a crash.
  clang-14 libclang-rt-14-dev llvm-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
