#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmarks need (numpy: the data-file
# read benchmark compares the reader with it); skips the download when all are present.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          libjpeg-dev libjpeg-turbo-progs libnetcdf-dev netcdf-bin libeccodes-tools fonts-dejavu-core
          python3-numpy)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
