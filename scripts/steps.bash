# shellcheck shell=bash
# The steps that the scripts share. Sourced, not run.

# With CDPATH, cd may go elsewhere, and prints where it went.
unset CDPATH
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing PACKAGE...: installs those of Debian's packages that are not there yet.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing ${missing[*]} ..." >&2
  ((EUID == 0)) || as_root=(sudo)
  quietly "${as_root[@]}" apt-get update
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly COMMAND...: shows the command's output only if it fails, and leaves the input unread.
quietly() {
  local output
  output=$("$@" 2>&1 </dev/null) || {
    echo "$output" >&2
    return 1
  }
}

# is_from_elsewhere FOLDER: whether it was configured before the checkout was moved or copied.
is_from_elsewhere() {
  local cache=$1/CMakeCache.txt
  [[ -e $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef $root ]]
}

# build FOLDER TARGET [CMAKE_OPTION...]: configures and builds in build/FOLDER.
build() {
  local folder=$root/build/$1 target=$2
  shift 2
  if is_from_elsewhere "$folder"; then
    rm -rf "$folder"
  fi
  quietly cmake -S "$root" -B "$folder" "$@"
  quietly cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}
