# Part of ./dev: installs what the machine lacks. What is made once for all checkouts goes into $cache.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/qnvjcxx
mkdir -p "$cache"

build_packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest cmake
    ninja-build ccache lld clang-format python3 python3-xlrd python3-xlwt python3-openpyxl)
desktop_packages=(wine wine64 xvfb locales fonts-wqy-microhei fonts-wine python3)
# Wine starts a 32-bit program through its 32-bit loader, which is a program of another architecture.
wine32_packages=(wine32:i386)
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

# install_packages PACKAGE...: a package of another architecture is named with it, as in wine32:i386.
install_packages() {
    command -v apt-get >/dev/null || fail "This needs Debian 12's apt, to install: $*"
    local installed package native missing=() architectures=() sudo=()
    native=$(dpkg --print-architecture)
    installed=$(dpkg-query --show --showformat='${binary:Package} ${db:Status-Status}\n' "$@" 2>/dev/null ||
        true)
    for package; do
        grep -qxF -e "$package installed" -e "$package:$native installed" <<<"$installed" ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    for package in "${missing[@]}"; do
        [[ $package != *:* ]] || dpkg --print-foreign-architectures | grep -qxF "${package#*:}" ||
            architectures+=("${package#*:}")
    done
    for package in $(printf '%s\n' "${architectures[@]}" | sort -u); do
        say "Adding the architecture $package to dpkg${sudo:+ with sudo}"
        "${sudo[@]}" dpkg --add-architecture "$package"
    done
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

# Whether this machine runs 32-bit code. Some kernels run none, and only trying tells: the trial is a
# 32-bit program that does nothing but end with status 0.
runs_32bit_code() {
    install_packages binutils
    local trial status=0
    # Not in /tmp, which may forbid running programs.
    trial=$(mktemp -d "$cache/trial.XXXXXX")
    cat >"$trial/trial.s" <<'END'
        .globl _start
_start: movl $1, %eax   # exit
        movl $0, %ebx   # with status 0
        int $0x80
END
    as --32 -o "$trial/trial.o" "$trial/trial.s" && ld -m elf_i386 -o "$trial/trial" "$trial/trial.o" ||
        fail "Could not make the 32-bit trial program."
    "$trial/trial" 2>/dev/null || status=$?
    rm -rf "$trial"
    return $status
}
