#!/usr/bin/env bash
# Sets up and builds if needed, then runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --preset default "$@"
