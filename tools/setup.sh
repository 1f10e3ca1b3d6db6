# Shared by ./play, ./test and tools/bench: installs what is missing, and builds. Source it from the project's folder.

GAME_PACKAGES=(
    clang-19 lld-19 cmake ninja-build ccache pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev libbullet-dev librecast-dev
    libfreetype-dev libharfbuzz-dev libutf8proc-dev fonts-league-spartan fonts-dejavu-core fonts-noto-color-emoji
    nlohmann-json3-dev libtinygltf-dev libstb-dev libglm-dev libfmt-dev libgtest-dev libgmock-dev xdg-utils
)
TEST_PACKAGES=(libclang-rt-19-dev llvm-19 clang-format-19 tzdata xvfb xauth xdotool openbox)

# install_packages NAME...: on Debian installs those that are missing; elsewhere only lists them.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Please make sure that you have what these Debian packages hold: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
