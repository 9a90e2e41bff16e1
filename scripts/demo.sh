#!/usr/bin/env bash
# Sets up and builds if needed, then runs the client headless for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
exec build/default/src/app/fishclient --data "$data" --builtin resources/builtin --seconds 10 "$@"
