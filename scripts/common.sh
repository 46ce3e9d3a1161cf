# Sourced by the other scripts: moves to the repository root and offers the steps that they share.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Touches neither apt nor the network when every package is there.
install_missing_packages() {
    local wanted package missing=() as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' scripts/packages.txt)

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Peltora needs what these Debian packages hold: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; each preset has a folder of its own under build/.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1+--target "$@"}
}
