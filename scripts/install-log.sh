#!/usr/bin/env bash
# Writes the installer's list "Install.log" for the Murvello distribution to standard output:
# Windows-1252 text with CR LF line ends, the two fixed header lines, the program's name, the
# proposed target folder (the first argument, else ~/Murvello), the menu group, the notice, the
# entry count, a file name and a menu title ("NEIN!" for none) per entry, and the empty line the
# list must end with.
set -euo pipefail
target=${1:-$HOME/Murvello}
case "$target" in
  *$'\r'*|*$'\n'*) echo "install-log.sh: the target folder must be one line" >&2; exit 2 ;;
esac
{
  printf '%s\n' \
    "VARNOLT (De)Install 2.0 - Install.log" \
    "Nicht verändern, nicht löschen!" \
    "Murvello 2.1" \
    "$target" \
    "Murvello" \
    "Murvello 2.1 druckt Bilder als Poster über mehrere Blätter. Das Programm und seine Hilfe kommen in den Zielordner, der Menüpunkt in die Gruppe Murvello." \
    "2" \
    "murvel2" \
    "Murvello 2.1" \
    "murvel2.hlp" \
    "NEIN!" \
    ""
} | iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/'
