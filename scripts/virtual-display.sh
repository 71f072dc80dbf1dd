# Sourced by the screenshot scripts: a virtual display with openbox on it, so that windows get the
# frame and title bar a user sees. Needs Xvfb, openbox and xprop (scripts/setup.sh installs them).
#   start_virtual_display WxHxD   starts both, exports DISPLAY and returns once openbox runs
#   stop_virtual_display          ends both; call it from the script's EXIT trap
virtual_display_pids=()

start_virtual_display() {
  local folder
  folder=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$1" 3>"$folder/display" >/dev/null 2>&1 &
  virtual_display_pids+=($!)
  for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$folder/display")"
  rm -rf "$folder"
  openbox >/dev/null 2>&1 &
  virtual_display_pids+=($!)
  # The window manager announces itself on the root window once it runs.
  for _ in $(seq 100); do
    case $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) in *window*) break ;; esac
    sleep 0.1
  done
  # It names itself before it has taken over the screen: a window mapped in between may never show.
  sleep 1
}

stop_virtual_display() {
  local pid
  for pid in "${virtual_display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
