#!/usr/bin/env bash
# Runs test programs of the data core on an emulated processor with AVX-512, for a machine that has
# none: the batched retrievals choose their widest path at run time, and their tests compare each
# path with the one-sample road only where the processor has it, so here the AVX-512 path is
# otherwise never run. The emulator is Debian's bochs; it boots a small Linux whose first process
# runs the programs and powers the machine off. It checks results, not speed: nothing is timed.
#
#   bash scripts/emulated-avx512.sh [test program ...]   (default: test_retrieval test_level2)
#
# The programs are built in a plain Release tree (build-emulated). Every program runs whole, with
# ORLENTA_REQUIRE_BATCH_ISA=AVX512, so that a guest without the instruction set fails instead of
# skipping the wide path. About three minutes of boot and copying, then the tests at a few hundred
# million instructions a second.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${ORLENTA_EMULATED_BUILD:-$ROOT/build-emulated}
WORK=$BUILD/guest
PROGRAMS=("$@")
[ ${#PROGRAMS[@]} -gt 0 ] || PROGRAMS=(test_retrieval test_level2)

bash scripts/install-deps.sh bochs bochsbios vgabios bochs-term isolinux syslinux-common xorriso cpio \
    busybox-static curl ca-certificates

# The guest's kernel. The emulator's processor reports an XSAVE area size that the kernels from
# 5.14 on find inconsistent, and they then turn XSAVE off and AVX-512 with it; 5.10 warns and saves
# the state in its compacted form, which fits the area it reserves. So the kernel is Debian 11's,
# pinned by its digest.
KERNEL_DEB=linux-image-5.10.0-32-amd64_5.10.223-1_amd64.deb
KERNEL_SHA256=86a6792f3a03ab15a643f385830cdaa921f15e3e9c8bf63aa55a9243c62fc797
KERNEL_POOL=pool/main/l/linux-signed-amd64
mkdir -p "$BUILD"
if [ ! -s "$BUILD/$KERNEL_DEB" ]; then
    for mirror in http://deb.debian.org/debian http://archive.debian.org/debian; do
        curl -fsSL -o "$BUILD/$KERNEL_DEB.part" "$mirror/$KERNEL_POOL/$KERNEL_DEB" && break
    done
    [ -s "$BUILD/$KERNEL_DEB.part" ] || { echo "the guest's kernel could not be fetched" >&2; exit 1; }
    mv "$BUILD/$KERNEL_DEB.part" "$BUILD/$KERNEL_DEB"
fi
echo "$KERNEL_SHA256  $BUILD/$KERNEL_DEB" | sha256sum -c --quiet -
rm -rf "$BUILD/kernel" && mkdir -p "$BUILD/kernel"
dpkg-deb --fsys-tarfile "$BUILD/$KERNEL_DEB" | tar -x -C "$BUILD/kernel" --wildcards './boot/vmlinuz-*'
KERNEL=$(ls "$BUILD"/kernel/boot/vmlinuz-*)

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLENTA_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target "${PROGRAMS[@]}"

# The guest's file system: the programs with every library they load, the offscreen platform,
# their fixtures at the paths they were built with, and a shell. The root is in memory and
# writable, so the temporary folder is a folder of it (a file system mounted there would hide a tree
# built under /tmp).
rm -rf "$WORK" && mkdir -p "$WORK"/root/{bin,proc,sys,dev,tmp,work} "$WORK"/iso/isolinux
R=$WORK/root
cp /bin/busybox "$R/bin/"
for applet in sh mount poweroff cat echo sync grep sleep; do ln -s busybox "$R/bin/$applet"; done
place() { [ -e "$R$1" ] || { mkdir -p "$R$(dirname "$1")" && cp -L "$1" "$R$1"; }; }
copy_with_libraries() {
    place "$1"
    for lib in $(ldd "$1" | grep -o '/[^ ]*'); do place "$lib"; done
}
copy_with_libraries "$(find /usr/lib -path '*qt6/plugins/platforms/libqoffscreen.so' | head -1)"
runs=""
for p in "${PROGRAMS[@]}"; do
    copy_with_libraries "$BUILD/tests/$p"
    runs+="echo \"=== $p\"; $BUILD/tests/$p; echo \"=== $p exit \$?\"
"
done
mkdir -p "$R$ROOT/tests" && cp -r "$ROOT/share" "$R$ROOT/"
for d in "$ROOT"/tests/*/fixtures; do mkdir -p "$R$(dirname "$d")" && cp -r "$d" "$R$d"; done
cat >"$R/init" <<INIT
#!/bin/sh
mount -t proc proc /proc; mount -t sysfs sys /sys; mount -t devtmpfs dev /dev
echo "=== processor: \$(grep -m1 -o 'avx512f' /proc/cpuinfo)"
cd /work
export HOME=/tmp TMPDIR=/tmp QT_QPA_PLATFORM=offscreen ORLENTA_NO_CLOCK_SET=1 ORLENTA_REQUIRE_BATCH_ISA=AVX512 GTEST_COLOR=no
$runs
# The console drains after the last program ends; a power-off at once would cut its last lines.
sync; sleep 5; poweroff -f
INIT
chmod +x "$R/init"
(cd "$R" && find . | cpio -o -H newc --quiet | gzip -1) >"$WORK/iso/isolinux/initrd.gz"
cp "$KERNEL" "$WORK/iso/isolinux/vmlinuz"
cp /usr/lib/ISOLINUX/isolinux.bin /usr/lib/syslinux/modules/bios/ldlinux.c32 "$WORK/iso/isolinux/"
cat >"$WORK/iso/isolinux/isolinux.cfg" <<CFG
DEFAULT guest
LABEL guest
  KERNEL vmlinuz
  APPEND initrd=initrd.gz console=ttyS0,115200 quiet loglevel=3 mitigations=off
CFG
xorriso -as mkisofs -quiet -o "$WORK/guest.iso" -b isolinux/isolinux.bin -c isolinux/boot.cat \
    -no-emul-boot -boot-load-size 4 -boot-info-table "$WORK/iso"

# A processor model with AVX-512 (F, CD, BW, DQ, VL); the console is the first serial port, kept in
# a file. The emulator's debugger waits for a command before it starts: "c" continues.
cat >"$WORK/bochsrc" <<RC
megs: 2048
cpu: model=corei7_skylake_x, count=1, ips=200000000
romimage: file=/usr/share/bochs/BIOS-bochs-latest
vgaromimage: file=/usr/share/bochs/VGABIOS-lgpl-latest
ata0-master: type=cdrom, path=$WORK/guest.iso, status=inserted
boot: cdrom
com1: enabled=1, mode=file, dev=$WORK/console.txt
display_library: term
log: $WORK/bochs.log
panic: action=fatal
error: action=ignore
info: action=ignore
speaker: enabled=0
clock: sync=none
RC
echo c >"$WORK/debugger.rc"
# The terminal display wants a terminal of its own: script gives it one.
timeout --foreground "${ORLENTA_EMULATED_TIMEOUT:-3600}" \
    script -qec "bochs -q -f '$WORK/bochsrc' -rc '$WORK/debugger.rc'" /dev/null >"$WORK/bochs.out" 2>&1 </dev/null || true

cat "$WORK/console.txt"
grep -q '^=== processor: avx512f' "$WORK/console.txt" || { echo "the guest has no AVX-512" >&2; exit 1; }
status=0
for p in "${PROGRAMS[@]}"; do
    grep -q "^=== $p exit 0" "$WORK/console.txt" || { echo "$p failed in the guest" >&2; status=1; }
done
exit $status
