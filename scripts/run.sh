#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it in its own program directory (var/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLENTA_TESTS=OFF
cmake --build build --target orlenta
mkdir -p var/Help
# The help pages the program ships; pages of other languages put into var/Help stay.
cp -R share/Help/. var/Help/
cd var
# The program finds its translations in Translation/ beside it.
[ -e Translation ] || ln -s ../share/Translation Translation
exec ../build/orlenta "$@"
