#!/usr/bin/env bash
# Starts the print system for the print tests (idempotent; run as root): cupsd, and a cups-pdf
# queue "MurvelloPDF" that writes its PDF files into /var/spool/cups-pdf/murvello. The queue
# becomes the default only when no other default exists. Prints the output folder.
set -euo pipefail
export LC_ALL=C
queue=MurvelloPDF
out=/var/spool/cups-pdf/murvello
conf=/etc/cups/cups-pdf.conf

if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

mkdir -p "$out"
chmod 1777 "$out"
if [ -f "$conf" ] && ! grep -qx "Out $out" "$conf"; then
    sed -i -E '/^[[:space:]]*Out[[:space:]]/d' "$conf"
    echo "Out $out" >>"$conf"
fi

running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
if ! running; then
    cupsd
    for _ in $(seq 1 100); do
        running && break
        sleep 0.1
    done
fi
if ! running; then
    echo "cups-start.sh: cupsd does not answer" >&2
    exit 1
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
    model=""
    for _ in $(seq 1 50); do
        model=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }') || true
        [ -n "$model" ] && break
        sleep 0.2
    done
    if [ -z "$model" ]; then
        echo "cups-start.sh: no cups-pdf driver found (lpinfo -m)" >&2
        exit 1
    fi
    lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model" 2>/dev/null
fi
cupsenable "$queue"
cupsaccept "$queue"

if ! lpstat -d 2>/dev/null | grep -q ':'; then
    lpadmin -d "$queue"
fi
echo "$out"
