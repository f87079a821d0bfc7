#!/usr/bin/env bash
# Makes the pictures of the four programs that the README shows.
#
#   tools/pictures/make-pictures.sh [--bin DIR] [OUTDIR]
#
# Runs each program headless on its script tools/pictures/<program>.txt, on
# the 480x640 portrait screen at 192 dpi, and writes <program>-main.png and
# <program>-reading.png into OUTDIR (default docs/pictures/).  The programs
# come from DIR, or from build/bin/, built first if needed.  Every run keeps
# its data in a fresh temporary folder, so the user's own profiles and
# progress are neither read nor changed.  A run fails when its program does
# not end cleanly, says anything on standard error (a message box included:
# a tap went astray) or leaves a picture missing or of another size.  When
# optipng is installed it shrinks the pictures without changing a pixel.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
SCRIPTS="$ROOT/tools/pictures"
PROGRAMS=(innerscope creaseway skyloom fatewick)
WIDTH=480
HEIGHT=640

say() { echo "make-pictures: $*"; }
fail() { echo "make-pictures: $*" >&2; exit 1; }

bin=""
out=""
while [ $# -gt 0 ]; do
    case "$1" in
        --bin) [ $# -ge 2 ] || fail "--bin needs a folder"; bin="$2"; shift 2 ;;
        -h | --help) sed -n '2,14p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) fail "unknown option $1" ;;
        *) [ -z "$out" ] || fail "one output folder only"; out="$1"; shift ;;
    esac
done
out="${out:-$ROOT/docs/pictures}"

if [ -z "$bin" ]; then
    bin="$ROOT/build/bin"
    if [ -f "$ROOT/build/CMakeCache.txt" ]; then
        cmake --build "$ROOT/build" -j "$(nproc 2>/dev/null || echo 2)" --target "${PROGRAMS[@]}" >/dev/null
    else
        "$ROOT/lumenfold" build
    fi
fi
[ -d "$bin" ] || fail "no folder $bin"
bin="$(cd "$bin" && pwd)"

# size_of FILE: prints WIDTHxHEIGHT from a PNG's header.
size_of() {
    local w h
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$1")
    echo "${w}x${h}"
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for program in "${PROGRAMS[@]}"; do
    [ -x "$bin/$program" ] || fail "no program $bin/$program"
    mkdir -p "$work/$program/data" "$work/$program/shots"
    status=0
    (cd "$work/$program/shots" &&
        env -u LUMENFOLD_ZOOM -u DISPLAY -u WAYLAND_DISPLAY \
            XDG_DATA_HOME="$work/$program/data" LUMENFOLD_HOST=headless \
            LUMENFOLD_SCREEN=${WIDTH}x${HEIGHT} LUMENFOLD_DPI=192 \
            LUMENFOLD_SCRIPT="$SCRIPTS/$program.txt" \
            timeout 120 "$bin/$program") 2>"$work/$program/stderr" || status=$?
    if [ "$status" -ne 0 ] || [ -s "$work/$program/stderr" ]; then
        cat "$work/$program/stderr" >&2
        fail "$program: its script did not run cleanly to its end (exit status $status)"
    fi
    for page in main reading; do
        picture="$work/$program/shots/$program-$page.png"
        [ -f "$picture" ] || fail "$program: the script made no $program-$page.png"
        size="$(size_of "$picture")"
        [ "$size" = "${WIDTH}x${HEIGHT}" ] || fail "$program-$page.png is $size, not ${WIDTH}x${HEIGHT}"
        if command -v optipng >/dev/null 2>&1; then optipng -quiet -o2 -strip all "$picture"; fi
        cp "$picture" "$out/"
    done
    say "$program-main.png and $program-reading.png"
done
say "pictures written to $out"
