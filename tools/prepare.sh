# Shared by ./play, ./check and .ci/run, which source it from the repository's root.

# Installs those of the named Debian packages that are missing.
install_packages() {
  local installed package missing=() as_root=()
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID == 0)); then
    echo "Installing: ${missing[*]}"
  else
    echo "Installing with sudo, which may ask for your password: ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# The Debian packages that the build and its tests need, one a line.
build_packages() {
  local packages=(
    clang-19 lld-19 libclang-rt-19-dev cmake ninja-build ccache pkgconf python3 ca-certificates
    libsdl2-dev libfreetype-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libunibreak-dev libfmt-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-rocknroll fonts-mplus librsvg2-bin sox fluidsynth musescore-general-soundfont-small
  )
  # Node.js from elsewhere brings its own npm, and conflicts with Debian's.
  command -v npm >/dev/null || packages+=(npm)
  printf '%s\n' "${packages[@]}"
}

# Installs what the build needs, and configures build/ if that has not been done.
prepare_build() {
  local packages
  mapfile -t packages < <(build_packages)
  install_packages "${packages[@]}"
  [[ -f build/build.ninja ]] || cmake --preset default
}
