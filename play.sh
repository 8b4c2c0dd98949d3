#!/usr/bin/env bash
# Installs what is missing, builds the game and its resource pack, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/game/tarnovia" "$@"
