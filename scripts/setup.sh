# Shared by ./run and ./test: install what is missing, build, build the data kit.
# Sourced, not executed; expects ROOT to be the project folder.

orv_install_packages() {
    local wanted=() missing=()
    mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/scripts/packages.txt" | grep -v '^\s*$')
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "==> Installing Debian packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo="sudo"
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q </dev/null || return 1
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null || return 1
}

# orv_build DIR [cmake options...]
orv_build() {
    local dir="$1"; shift
    echo "==> Configuring and building in $dir"
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null || return 1
    cmake --build "$ROOT/$dir" -j "$(nproc)" || return 1
}
