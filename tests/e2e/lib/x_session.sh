# Shared by the end-to-end runs of the real window: the re-run under a virtual X server, the
# session with its window manager, and waiting for the game's window. The caller sets
# game, vmtool and work before sourcing this file.
. "$(dirname "${BASH_SOURCE[0]}")/scene_medium.sh"
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Outside the virtual server: re-runs the calling script ($1) under xvfb-run, or skips the
# test (status 0) when xvfb-run is missing; $2 names the test in that message.
# VM_E2E_SCREEN, when set, is the virtual screen's WIDTHxHEIGHTxDEPTH.
rerun_under_xvfb() {
  if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed: the $2 test is skipped"
    exit 0
  fi
  export VM_E2E_INSIDE_X=1 SDL_AUDIODRIVER=dummy
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 ${VM_E2E_SCREEN:-1280x1024x24}" \
    bash "$1" "$game" "$vmtool" "$work"
}

# The opening of every real-window run: outside the virtual server a fresh work folder and the
# re-run under it (named $1 if xvfb-run is missing); inside it the session.
enter_x_session() {
  if [ -z "${VM_E2E_INSIDE_X:-}" ]; then
    rm -rf "$work" && mkdir -p "$work"
    rerun_under_xvfb "$0" "$1"
  fi
  start_x_session
}

# Inside the virtual server: a private runtime folder, the demo medium as the current folder,
# and a window manager that is stopped, with the game, when the script exits.
start_x_session() {
  export XDG_RUNTIME_DIR="$work/runtime"
  # The player's kept settings stay inside the run.
  export XDG_CONFIG_HOME="$work/config"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  medium_into VM_DEMO_MEDIUM "$work/medium"
  cd "$work/medium"
  openbox >/dev/null 2>&1 &
  wm=$!
  game_pid=
  trap stop_x_session EXIT
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until wm_running || { echo "the window manager did not start"; exit 1; }
}

stop_x_session() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
}

# Sets window to the game's window once its title shows, or fails the test. A search that
# meets a window closing while it looks fails, and is then asked again.
find_game_window() {
  titled() {
    window=$(xdotool search --name '^LumenbrookvaleWindows 9x$' 2>/dev/null | head -1) || true
    [ -n "$window" ]
  }
  wait_until titled || { echo "the game window did not appear"; exit 1; }
}

# Runs the command given until it succeeds, for at most ten seconds of the clock however
# loaded the machine is.
wait_until() {
  local deadline=$((SECONDS + 10))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits for the line given to appear whole in the game's trace, or fails the test.
wait_for_trace() {
  wait_until grep -qx -- "$1" "$work/trace.txt" || { echo "the trace never said: $1"; exit 1; }
}

# The game window's own pixels (its client area, whatever frame the window manager adds)
# once they hold still, with an optional box X,Y,W,H to watch instead of the whole window.
shot() {
  python3 "$e2e_dir/settled_shot.py" "$window" "$work/$1.xwd" ${2:+--box "$2"} || exit 1
}

# As shot, once the pixels (in the box, if given) differ from the earlier shot named second.
shot_after_change() {
  python3 "$e2e_dir/settled_shot.py" "$window" "$work/$1.xwd" "$work/$2.xwd" ${3:+--box "$3"} \
    || exit 1
}

# Activates the game window and waits until it has the focus.
focus_game_window() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  game_focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
  wait_until game_focused || { echo "the game window did not take the focus"; exit 1; }
}

# Waits for the game to end by itself and fails the test unless it ends with status 0.
expect_game_end() {
  local status=0
  timeout 10 tail --pid="$game_pid" -f /dev/null || status=$?
  [ "$status" -eq 0 ] || { echo "the game did not end after $1"; exit 1; }
  wait "$game_pid"
  game_pid=
}
