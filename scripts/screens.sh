#!/bin/bash
# Pictures of every screen at the four phone screens the layout is made for, from the desktop
# window under Xvfb (the window lays itself out as a phone's browser would, --safe-area giving the
# insets), played by touch (--input touch) as on a phone, and the screens whose help differs by
# input again with a keyboard (STATE-keys): docs/screens/SIZE-STATE.png; and three
# screens in Japanese, Russian and German at the smallest phone.
#   xvfb-run -a -s "-screen 0 1000x1000x24" scripts/screens.sh build/release/app/smash3d [docs/screens]
set -euo pipefail
exe=$1
out=${2:-docs/screens}
mkdir -p "$out"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The states: each a script played in the window before its picture.
start='frames 6
call HowToCard.Close
set PlayerPrefsManager.pp_aagunrounds 120
call LevelCycle.StartGame
frames 150'
# A level with its billboard up: the level set, play started, and time for its countdown and
# (on the air-raid levels) the planes to come in.
level() {
  printf 'frames 6\ncall HowToCard.Close\nset PlayerPrefsManager.pp_level %s\ncall LevelCycle.StartGame\nframes %s\n' "$1" "$2"
}
declare -A states=(
  [howto]='frames 12'
  [hint]='frames 6
press howtoclose
frames 4'
  [tip]="$start
set PlayerPrefsManager.pp_quarrogeddon 40
frames 2
press quarrogeddonbtn
frames 2"
  [longpress]="$start
hold aagunbtn
frames 2"
  [level2]="$(level 2 120)"
  [level22]="$(level 22 260)"
  [level31]="$(level 31 60)"
  [play]="$start"
  [paused]="$start
press PauseGame
frames 2"
  [sound]="$start
press PauseGame
press SoundsOptions
frames 30"
  [camera]="$start
press PauseGame
press CameraOptions
frames 2"
  [reset]="$start
press PauseGame
press ResetButton
frames 2"
  [about]="$start
press PauseGame
press YouTube
frames 2"
  [comfort]="$start
press PauseGame
frames 1
press ComfortOptions
frames 30"
)
for size in 360x640:0,0,0,0 390x844:47,0,34,0 540x960:0,0,0,0 844x390:0,47,21,47; do
  viewport=${size%%:*}
  insets=${size#*:}
  for state in "${!states[@]}"; do
    printf '%s\n' "${states[$state]}" > "$dir/$state.txt"
    "$exe" --memory-store --scene 03-Game --seed 5 --viewport "$viewport" --safe-area "$insets" --input touch \
      --script "$dir/$state.txt" --screenshot "$out/$viewport-$state.png" --frames 1 2>/dev/null
  done
  for state in howto paused; do
    "$exe" --memory-store --scene 03-Game --seed 5 --viewport "$viewport" --safe-area "$insets" --input keyboard \
      --script "$dir/$state.txt" --screenshot "$out/$viewport-$state-keys.png" --frames 1 2>/dev/null
  done
  printf 'frames 12\n' > "$dir/worlds.txt"
  "$exe" --memory-store --scene 100-SceneSelection --viewport "$viewport" --safe-area "$insets" \
    --script "$dir/worlds.txt" --screenshot "$out/$viewport-worlds.png" --frames 1 2>/dev/null
  echo "$viewport: done"
done

# The long languages and a CJK one at the smallest phone: the pause panel, the how-to card and
# level 1 with its billboard's count (docs/screens/360x640-STATE-LANG.png).
printf 'frames 6\ncall HowToCard.Close\ncall LevelCycle.StartGame\nframes 170\n' > "$dir/level1.txt"
for lang in ja ru de; do
  for state in paused howto level1; do
    [ "$state" = level1 ] || printf '%s\n' "${states[$state]}" > "$dir/$state.txt"
    "$exe" --memory-store --scene 03-Game --seed 5 --viewport 360x640 --input touch --lang "$lang" \
      --script "$dir/$state.txt" --screenshot "$out/360x640-$state-$lang.png" --frames 1 2>/dev/null
  done
  echo "360x640 $lang: done"
done
