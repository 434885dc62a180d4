#!/usr/bin/env bash
# Pictures of the game's screens under Xvfb, for the README.
# Usage: tools/screenshots.sh [OUT_DIR] [GAME]   (docs/screenshots and build/release/quellgrim by default)
# With ImageMagick's convert at hand the pictures are halved and written with
# fewer colours, so that they stay small in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
game="${2:-$root/build/release/quellgrim}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

# Screen points of a 1280 by 720 window, from the bottom left.
tap() { printf '%s touch down 0 %s %s\n%s touch up 0 %s %s\n' "$1" "$2" "$3" "$(($1 + 2))" "$2" "$3"; }

# shot NAME FRAMES INPUT [OPTIONS...]: frame FRAMES of a fresh run fed INPUT.
shot() {
    local name="$1" frames="$2" input="$3"
    shift 3
    printf '%s' "$input" >"$work/$name.txt"
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --frames "$frames" --input "$work/$name.txt" \
        --data-dir "$work/$name.data" --screenshot "$work/$name.png" "$@" >"$work/$name.log" 2>&1 ||
        { echo "$name: the run failed, see its log:" >&2; tail -5 "$work/$name.log" >&2; return 1; }
    if command -v convert >/dev/null 2>&1; then
        convert "$work/$name.png" -resize 50% -colors 200 "PNG8:$out/$name.png"
    else
        cp "$work/$name.png" "$out/$name.png"
    fi
    echo "$out/$name.png"
}

pause=$(tap 200 1212 655)
shot main_menu 150 ""
shot story 230 "$(tap 150 640 495)"
shot level_menu 330 "$(tap 150 640 495)$(tap 230 1212 665)"
shot forge 230 "$(tap 150 640 405)"
shot options 230 "$(tap 150 640 315)"
shot credits 330 "$(tap 150 640 225)"
shot loading 12 "" --level 2 --seed 7
shot level 200 "" --level 2 --seed 7
shot tutorial 300 "" --level 0 --seed 7
shot pause 250 "$pause" --level 2 --seed 7
shot help 280 "$pause$(tap 230 640 417)" --level 2 --seed 7
shot game_over 260 "$(printf '200 key down Num3\n202 key up Num3\n')" --level 2 --seed 7 --dev-keys
