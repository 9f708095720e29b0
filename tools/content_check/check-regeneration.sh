#!/usr/bin/env bash
# Regenerates all content into a scratch folder and compares it with the
# committed files.  usage: check-regeneration.sh TOOLS_DIR
set -euo pipefail
tools=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$repo/scripts/generate-content.sh" --out "$scratch" --bin "$tools"
"$tools/content_check" --root "$repo" --compare "$scratch"
