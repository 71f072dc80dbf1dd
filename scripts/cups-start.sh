#!/usr/bin/env bash
# Starts the print system for the print tests (idempotent; run as root): cupsd, and a cups-pdf
# queue "MurvelloPDF" that writes its PDF files into /var/spool/cups-pdf/murvello. The queue
# becomes the default only when no other default exists. Prints the output folder.
set -euo pipefail
queue=MurvelloPDF
out=/var/spool/cups-pdf/murvello
conf=/etc/cups/cups-pdf.conf

if [ "$(id -u)" -ne 0 ]; then
    echo "cups-start.sh: needs root" >&2
    exit 1
fi

mkdir -p "$out"
chmod 1777 "$out"
if [ -f "$conf" ] && ! grep -qx "Out $out" "$conf"; then
    sed -i -E '/^[[:space:]]*Out[[:space:]]/d' "$conf"
    echo "Out $out" >>"$conf"
fi

if ! lpstat -r >/dev/null 2>&1; then
    cupsd
    for _ in $(seq 1 100); do
        lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
lpstat -r >/dev/null

if ! lpstat -p "$queue" >/dev/null 2>&1; then
    model=$(lpinfo -m | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }')
    if [ -z "$model" ]; then
        echo "cups-start.sh: no cups-pdf driver found (lpinfo -m)" >&2
        exit 1
    fi
    lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model"
fi
cupsenable "$queue"
cupsaccept "$queue"

if ! lpstat -d 2>/dev/null | grep -q ':'; then
    lpadmin -d "$queue"
fi
echo "$out"
