#!/usr/bin/env bash
# Installs the Debian packages Kestravo needs to build, run and test, when
# some are missing. Works as root and, for other users, through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core
  python3
  strace
  xvfb openbox trayer x11-utils xdotool
)
if [[ "${KESTRAVO_WITH_BENCH:-0}" == 1 ]]; then
  packages+=(libbenchmark-dev)
fi
# What .ci/install-check runs on an installed copy and its package: the
# desktop's validators, the file-type database and gio, man, lintian, CPack's
# dpkg-shlibdeps and file, bash completion, and pandas.
if [[ "${KESTRAVO_WITH_INSTALL_CHECK:-0}" == 1 ]]; then
  packages+=(desktop-file-utils appstream shared-mime-info libglib2.0-bin man-db groff-base
             lintian dpkg-dev file bash-completion python3-pandas)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
