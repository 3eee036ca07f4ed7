#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmarks need (numpy: the data-file
# read and retrieval benchmarks compare the program with it), and those a tool script names beside
# them (bash scripts/install-deps.sh clang ...); skips the download when all are present.
set -euo pipefail
# libqt6gui6 carries Qt's JPEG image-format plugin (on libjpeg-turbo), which writes the quicklook
# JPEG files, and the offscreen platform the tests run on; libcrypt-dev is libxcrypt (yescrypt
# password hashes); libfontconfig-dev: the start reads the font configuration itself, beside
# building the windows. The windows are designed for Windows faces: fonts-liberation2 stands in for
# Arial, Courier New and Times New Roman with their metrics, fonts-wine for Tahoma and MS Sans Serif.
# xvfb: the start and live-load benchmark runs the program on a virtual display. lld links the
# big test programs in half the time of the default linker. fonts-wqy-microhei draws the Chinese
# and Korean translations (Han and Hangul), which the Windows faces lack. qt6-translations-l10n:
# the toolkit's own texts (file dialog, edit menus, standard buttons) in the chosen language.
# libopenblas0-pthread: numpy's matrix products in the retrieval references run on an optimised
# BLAS, as a user's numpy does, not on the reference BLAS Debian falls back to.
packages=(cmake ninja-build g++ lld pkg-config qt6-base-dev libqt6gui6 libcrypt-dev libfontconfig-dev libgtest-dev libgmock-dev
          libbenchmark-dev libnetcdf-dev netcdf-bin libeccodes-tools fonts-dejavu-core fonts-liberation2
          fonts-wine fonts-wqy-microhei qt6-translations-l10n clang-format python3-numpy libopenblas0-pthread
          python3-contourpy xvfb "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
