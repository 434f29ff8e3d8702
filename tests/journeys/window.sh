#!/usr/bin/env bash
# Plays the real game in a real window, with real mouse events: window.sh BIN_FOLDER [--quick]
# With --quick it goes only as far as the lobby. SHOTS may name a folder for screenshots.
# It needs an X display; ./run window gives it a virtual one.
set -euo pipefail
bin=$1
quick=${2:-}
shots=${SHOTS:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
  echo "window: $*" >&2
  tail -n 20 "$work/game.log" >&2
  exit 1
}

# refuses TEXT COMMAND...: the command must fail with one line that holds TEXT.
refuses() {
  local output
  output=$("${@:2}" 2>&1) && fail "'${*:2}' did not fail"
  [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "'${*:2}' said: $output"
}

eventually() {
  local deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    "$@" && return
    sleep 0.2
  done
  fail "waited in vain for: $*"
}

drive() { "$bin/fizzgrove-drive" --quiet "$@" 2>/dev/null; }
# received NAME [COUNT]: the server has had at least COUNT (1) requests of that name; none before it writes its log.
received() {
  local count
  count=$(grep -c "$1" "$work/server/requests.jsonl" 2>/dev/null) || true
  ((${count:-0} >= ${2:-1}))
}
shot() { [[ -z $shots ]] || import -window "$window" "$shots/$1.png"; }

# Screen points count from the bottom left of 720 x 1280; the window is half that size.
point() { xdotool mousemove --window "$window" $(($1 / 2)) $(((1280 - $2) / 2)); }
click() { point "$1" "$2" && xdotool click 1 && sleep 0.15; }
swipe() { point "$1" "$2" && xdotool mousedown 1 sleep 0.05 && point "$3" "$4" && xdotool sleep 0.05 mouseup 1; }

# shellcheck disable=SC2086
start_level() {
  # A click beside a popup of the lobby closes it.
  for _ in 1 2 3 4; do click 3 1000 && sleep 1; done
  shot lobby
  click ${place[0]} && sleep 1.5 && click ${place[1]} && sleep 3 && received game_start "$1"
}

play_first_level() {
  # The driver tells where things are.
  mapfile -t place < <(printf '%s\n' lobby 'where LEVEL 1' 'press LEVEL 1' 'wait 2' 'where PopupGameStart/Play' 'press PopupGameStart/Play' \
    'until PopupLiteTutorial' 'wait 2' 'where PopupLiteTutorial/OK' 'where BoosterHammer' autoplay 'until PopupGameClearNew' 'wait 4' \
    'where PopupGameClearNew/Close' | drive --now "$now" | grep '^[0-9]')
  ((${#place[@]} == 5)) || fail "the driver did not find the buttons"

  eventually start_level 1
  sleep 5
  click ${place[2]} && sleep 1
  shot level
  click ${place[3]} && sleep 1 && click 360 640 && sleep 3

  # It cannot see the board, so it tries its way across it, by swipes and by pairs of taps, until the level ends.
  for try in $(seq 600); do
    received game_end && break
    x=$((132 + try % 7 * 76)) y=$((400 + try / 7 % 7 * 76))
    if ((try % 2)); then swipe $x $y $((x + 76)) $y; else click $x $y && click $x $((y + 76)); fi
    sleep 0.3
  done
  received game_end || fail "the level did not end"
  sleep 3
  shot result
}

now=$(date -u +%FT%TZ)
touch "$work/game.log"
refuses "--no-such" "$bin/fizzgrove" --no-such
refuses "missing.json" "$bin/fizzgrove" --data-dir "$work/data" --settings "$work/missing.json"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$bin/fizzgrove" --data-dir "$work/data"

cp -r "$(dirname "$0")/../../assets/tables" "$work/tables"
"$bin/fizzgrove-server" --port 0 --tables "$work/tables" --data-dir "$work/server" >"$work/address" &
eventually test -s "$work/address"
"$bin/fizzgrove" --data-dir "$work/data" --server "$(head -n 1 "$work/address")" 2>"$work/game.log" &
game=$!
eventually grep -q "first frame" "$work/game.log"
refuses "already running" "$bin/fizzgrove" --data-dir "$work/data"
window=$(xdotool search --name '^Fizzgrove$')
xdotool windowsize "$window" 360 640
eventually received get_user_notice
# A window that grows past the size it opened at shows the game at its new size, and one that shrinks again too.
xdotool windowsize "$window" 810 1440
sleep 2
kill -0 $game 2>/dev/null || fail "the game ended when its window grew"
xdotool windowsize "$window" 360 640
sleep 1

[[ $quick == --quick ]] || play_first_level

kill -TERM $game
wait $game || fail "the game did not leave cleanly at SIGTERM"
printf 'lobby\nscreen\n' | drive --data-dir "$work/data" --now "$now" >"$work/after"
grep -q '^scene Lobby' "$work/after" || fail "the next start failed"

# The window covered, minimised and grown on this display, which like a desktop without a compositor keeps no window's
# pixels, one test at a time: anywhere else those tests skip unless let run. They skip too where the display keeps the
# pixels itself, which on this display would hide a fault.
FIZZGROVE_DESKTOP_TESTS=1 ctest --test-dir "$bin/.." -R '^Desktop/' --output-on-failure >"$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log" >&2; fail "the window showed what other windows left"; }
grep -q 'Skipped' "$work/desktop.log" && { cat "$work/desktop.log" >&2; fail "the desktop window tests were skipped"; }
grep -q '^100% tests passed' "$work/desktop.log" || fail "the desktop window tests did not run"
echo "window: passed"
