#!/bin/sh
# Compares two folders written by acidora-snapshots: every file byte for
# byte, and a PNG whose bytes differ pixel by pixel (its metadata may differ).
# Lists each difference; status 1 when there is any, 2 on wrong use.
# ACIDORA_SNAPSHOTS names the tool (default: build/tools/acidora-snapshots).
set -u
if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 BEFORE AFTER" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
tool=${ACIDORA_SNAPSHOTS:-$here/build/tools/acidora-snapshots}
before=$1
after=$2
differ=0
compared=0
names=$( { (cd "$before" && find . -type f); (cd "$after" && find . -type f); } | sort -u)
for name in $names; do
    name=${name#./}
    if [ ! -f "$before/$name" ]; then
        echo "only in $after: $name"; differ=1; continue
    fi
    if [ ! -f "$after/$name" ]; then
        echo "only in $before: $name"; differ=1; continue
    fi
    compared=$((compared + 1))
    cmp -s "$before/$name" "$after/$name" && continue
    case $name in
    *.png)
        if QT_QPA_PLATFORM=offscreen "$tool" --same-pixels "$before/$name" "$after/$name"; then
            echo "same pixels, other bytes: $name"
            continue
        fi
        echo "pixels differ: $name" ;;
    *)
        echo "differs: $name" ;;
    esac
    differ=1
done
echo "$compared files in both compared"
exit $differ
