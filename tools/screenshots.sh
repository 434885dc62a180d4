#!/usr/bin/env bash
# Pictures of the game's screens under Xvfb, for the README.
# Usage: tools/screenshots.sh [OUT_DIR] [GAME]   (docs/screenshots and build/release/quellgrim by default)
# The pictures are halved, so that they stay small in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
game="${2:-$root/build/release/quellgrim}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

# Input lines end in ';' (command substitution would drop a last newline).
# Screen points of a 1280 by 720 window, from the bottom left.
tap() { printf '%s touch down 0 %s %s;%s touch up 0 %s %s;' "$1" "$2" "$3" "$(($1 + 2))" "$2" "$3"; }

# shot NAME FRAMES INPUT [OPTIONS...]: frame FRAMES of a fresh run fed INPUT.
shot() {
    local name="$1" frames="$2" input="$3"
    shift 3
    printf '%s' "$input" | tr ';' '\n' >"$work/$name.txt"
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --frames "$frames" --input "$work/$name.txt" \
        --data-dir "$work/$name.data" --screenshot "$work/$name.png" "$@" >"$work/$name.log" 2>&1 ||
        { echo "$name: the run failed, see its log:" >&2; tail -5 "$work/$name.log" >&2; return 1; }
    python3 "$root/tools/halve_png.py" "$work/$name.png" "$out/$name.png"
    echo "$out/$name.png"
}

pause=$(tap 200 1212 655)
shot main_menu 150 ""
shot story 230 "$(tap 150 640 495)"
# The level menu opens on Play once the first start is over: a pause in a
# level writes a save file, which then says so.
printf '200 key down Escape\n202 key up Escape\n' >"$work/save.txt"
"$game" --headless --level 2 --seed 7 --frames 230 --input "$work/save.txt" --data-dir "$work/level_menu.data" \
    >"$work/save.log" 2>&1
sed -i 's/firstStart="true"/firstStart="false"/; s/unlockedLevel="0"/unlockedLevel="3"/' \
    "$work/level_menu.data/savegame.xml"
shot level_menu 260 "$(tap 150 640 495)"
shot forge 230 "$(tap 150 640 405)"
shot options 230 "$(tap 150 640 315)"
shot credits 330 "$(tap 150 640 225)"
shot loading 12 "" --level 2 --seed 7
shot level 200 "" --level 2 --seed 7
shot tutorial 300 "" --level 0 --seed 7
shot pause 250 "$pause" --level 2 --seed 7
shot help 280 "$pause$(tap 230 640 417)" --level 2 --seed 7
shot game_over 260 "200 key down Num3;202 key up Num3;" --level 2 --seed 7 --dev-keys
