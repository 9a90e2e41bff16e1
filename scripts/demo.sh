#!/usr/bin/env bash
# Sets up and builds if needed, then runs the client headless for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
data="$(mktemp -d)"
streaming="$(mktemp -d)"
trap 'rm -rf "$data" "$streaming"' EXIT
# The streaming-assets folder a build ships: the sample content, packed.
build/default/tools/pack/fishpack --settings resources/builtin/settings.json --source resources/sample \
  --out "$streaming" >/dev/null
build/default/src/app/fishclient --data "$data" --streaming "$streaming" --builtin resources/builtin \
  --seconds 10 "$@"
