#!/usr/bin/env bash
# Fetches the Debian source packages the browser build compiles itself into
# FOLDER (once: a package already there is kept). Debian's own archive lists
# only the binary packages, so a private list with a deb-src line for the same
# release is read instead, without touching the system's apt sources.
#   web/fetch-sources.sh FOLDER PACKAGE...
set -euo pipefail

folder=$1
shift
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

missing=()
for package in "$@"; do
  [ -e "$folder/$package.unpacked" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

apt_state="$folder/apt"
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
. /etc/os-release
# The same mirror the system installs from, else Debian's own.
mirror=$(grep -rhoE '^(URIs:|deb) +https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list \
  /etc/apt/sources.list.d/ 2>/dev/null | head -1 | awk '{print $2}' || true)
echo "deb-src ${mirror:-http://deb.debian.org/debian} $VERSION_CODENAME main" \
  >"$apt_state/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache"
  -o APT::Sandbox::User=root -qq)
apt-get "${apt_options[@]}" update
cd "$folder"
for package in "${missing[@]}"; do
  apt-get "${apt_options[@]}" source "$package" >/dev/null
  # The unpacked folder carries the version; a link gives it a fixed name.
  unpacked=$(find . -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1)
  ln -sfn "$unpacked" "$package"
  touch "$package.unpacked"
done
