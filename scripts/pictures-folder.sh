#!/usr/bin/env bash
# Prints the folder the poster printer starts in: the user's XDG pictures folder when it is
# there, else the home folder. Without xdg-user-dir the user-dirs file is read as it would.
set -euo pipefail
home=${HOME:-/}
folder=
if command -v xdg-user-dir >/dev/null 2>&1; then
  folder=$(xdg-user-dir PICTURES 2>/dev/null) || folder=
else
  dirs=${XDG_CONFIG_HOME:-$home/.config}/user-dirs.dirs
  if [ -r "$dirs" ]; then
    # The last assignment holds; the value is "$HOME/..." or an absolute path, in quotes.
    while IFS= read -r line || [ -n "$line" ]; do
      case "$line" in
        XDG_PICTURES_DIR=*)
          value=${line#XDG_PICTURES_DIR=}
          value=${value#\"}
          value=${value%\"}
          case "$value" in
            '$HOME') folder=$home ;;
            '$HOME'/*) folder=$home/${value#'$HOME'/} ;;
            /*) folder=$value ;;
          esac ;;
      esac
    done < "$dirs"
  fi
fi
if [ -n "$folder" ] && [ -d "$folder" ]; then
  printf '%s\n' "$folder"
else
  printf '%s\n' "$home"
fi
