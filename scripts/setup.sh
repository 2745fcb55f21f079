# Part of ./dev: installs what the machine lacks. What is made once for all checkouts goes into $cache.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/qnvjcxx
mkdir -p "$cache"

build_packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest cmake
    ninja-build ccache lld clang-format python3 python3-xlrd python3-xlwt python3-openpyxl)
desktop_packages=(wine wine64 xvfb locales fonts-wqy-microhei python3)
sqlite_packages=(dpkg-dev gcc libc6-dev make tcl)

say() { echo "dev: $*" >&2; }
fail() { say "$@"; exit 1; }

# Runs a command, showing its output only if it fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || { status=$?; cat "$log" >&2; }
    rm -f "$log"
    return $status
}

install_packages() {
    command -v apt-get >/dev/null || fail "This needs Debian 12's apt, to install: $*"
    local installed package missing=() sudo=()
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
    say "Installing${sudo:+ with sudo}: ${missing[*]}"
    quietly "${apt[@]}" update || say "Going on with the package lists as they are."
    quietly "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" ||
        fail "Could not install them. As root, run: apt-get install --no-install-recommends ${missing[*]}"
}

# make_once NAME FUNCTION: unless $cache/NAME exists, has FUNCTION fill a folder and gives it that name.
# A run that is interrupted, or runs at the same time, never sees half of it.
make_once() {
    local folder=$cache/$1
    [[ -d $folder ]] && return
    (
        flock 9
        [[ -d $folder ]] && exit
        rm -rf "$folder.partial"
        mkdir "$folder.partial"
        "$2" "$folder.partial" 9>&-
        mv "$folder.partial" "$folder"
    ) 9>"$folder.lock"
}

# SQLite has no MinGW package, so its amalgamation is made from Debian's source package.
make_sqlite() {
    install_packages "${sqlite_packages[@]}"
    say "Preparing SQLite from Debian's source package"
    quietly "$root/scripts/fetch-sqlite" "$1" || fail "Could not prepare Debian's source package sqlite3."
}
