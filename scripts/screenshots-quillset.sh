#!/usr/bin/env bash
# Builds the installer and saves a screenshot of each of its windows and messages, as a user meets
# them under a window manager (openbox on a virtual display), into screenshots-quillset/ (or the
# folder given as the first argument):
#   1-damaged-list      the message for a damaged Install.log
#   2-welcome           the welcome window
#   3-target-folder     the target-folder dialog
#   4-abort-prompt      the abort prompt (answered with Cancel)
#   5-status            the status window in the middle of the run
#   6-copy-failed       the message for a file that could not be copied
#   7-finished-files    the final message after it
#   8-menu-failed       the message for a menu entry that could not be made
#   9-finished-menu     the final message after it
#   10-finished         the final message of a run that made everything
# Needs Xvfb, openbox, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots-quillset}")
build=${BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Quillset >/dev/null
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "screenshots-quillset.sh: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
. scripts/virtual-display.sh
finish() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_virtual_display
  # What Quillset said, when a step went wrong.
  [ "$status" -eq 0 ] || cat "$work/quillset.log" >&2 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM HUP PIPE

start_virtual_display 1024x768x24

# Waits for the window titled exactly $1 and prints its id. A search can fail when another window
# goes away while it looks, so it is asked again.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "screenshots-quillset.sh: no window \"$1\"" >&2
  return 1
}
# Saves the window titled $1, with the frame the window manager draws, as $2.png.
shoot() {
  local id
  id=$(window "$1")
  sleep 0.5
  import -window "$id" -frame "$out/$2.png"
  echo "$out/$2.png"
}
# A list with the two fixed header lines and the given lines after them.
list() {
  { printf '%s\n' "VARNOLT (De)Install 2.0 - Install.log" "Nicht verändern, nicht löschen!" "$@"; } |
    iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/'
}
# Gives the window titled $1 the focus and types the keys $2.
press() {
  local id
  id=$(window "$1")
  timeout 10 xdotool windowactivate --sync "$id"
  xdotool key "$2"
}
# Starts Quillset in the distribution folder $1 with its own menu folders.
start() {
  (cd "$1" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" exec ./Quillset >"$work/quillset.log" 2>&1) &
  quillset=$!
  pids+=("$quillset")
}
# Waits for Quillset to end.
ended() {
  for _ in $(seq 100); do kill -0 "$quillset" 2>/dev/null || return 0; sleep 0.1; done
  echo "screenshots-quillset.sh: Quillset did not end" >&2
  return 1
}

mkdir -p "$work/damaged" "$work/dist"
cp "$build/Quillset" "$work/damaged/"
list "Murvello 2.1" "$work/ziel" "Murvello" "Hinweis" "1" "murvel2" "Murvello 2.1" > "$work/damaged/Install.log"
start "$work/damaged"
shoot "Installation abbgebrochen!" 1-damaged-list
press "Installation abbgebrochen!" Return
ended

cp "$build/Quillset" "$work/dist/"
printf 'Bitte lesen.\n' > "$work/dist/liesmich.txt"
head -c 100000 /dev/zero > "$work/dist/murvel2"
# fehlt.exe is listed but missing: its copy fails, and its message holds the run while the status
# window shows.
list "Murvello 2.1" "$work/ziel" "Murvello" \
  "Murvello 2.1 druckt Bilder als Poster über mehrere Blätter. Nach der Installation finden Sie das Programm im Menü der Anwendungen in der Gruppe Murvello. Viel Spaß beim Drucken!" \
  "3" "liesmich.txt" "NEIN!" "fehlt.exe" "Fehlt" "murvel2" "Murvello 2.1" "" > "$work/dist/Install.log"
start "$work/dist"
shoot "Quillset 2.0" 2-welcome
press "Quillset 2.0" alt+d
shoot "Zielverzeichnis wählen" 3-target-folder
press "Zielverzeichnis wählen" alt+b
press "Quillset 2.0" alt+b
shoot "Installation abbrechen" 4-abort-prompt
press "Installation abbrechen" Escape
press "Quillset 2.0" Return
# The message stands over the status window: move it aside for a look at the window.
xdotool windowmove "$(window "Fehler")" 20 40
shoot "Programm wird installiert..." 5-status
shoot "Fehler" 6-copy-failed
press "Fehler" Return
shoot "Programm installiert" 7-finished-files
press "Programm installiert" Return
ended

# A title whose quote and comma the item command cannot carry: its menu entry is not made.
mkdir -p "$work/menu"
cp "$build/Quillset" "$work/menu/"
printf 'Hallo.\n' > "$work/menu/gruss.txt"
list "Murvello 2.1" "$work/ziel-menu" "Murvello" "Hinweis" "1" "gruss.txt" 'Sag "hallo", Welt' "" > "$work/menu/Install.log"
start "$work/menu"
press "Quillset 2.0" Return
shoot "Fehler" 8-menu-failed
press "Fehler" Return
shoot "Programm installiert" 9-finished-menu
press "Programm installiert" Return
ended

# Every file copied and every entry made.
mkdir -p "$work/all"
cp "$build/Quillset" "$work/all/"
printf 'Bitte lesen.\n' > "$work/all/liesmich.txt"
list "Murvello 2.1" "$work/ziel-all" "Murvello" "Hinweis" "1" "liesmich.txt" "Lies mich" "" > "$work/all/Install.log"
start "$work/all"
press "Quillset 2.0" Return
shoot "Programm installiert" 10-finished
press "Programm installiert" Return
ended
