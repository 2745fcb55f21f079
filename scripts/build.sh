# Part of ./dev: drives CMake, Ninja and CTest.

export CCACHE_DIR=${CCACHE_DIR:-$cache/ccache} CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}

# configure PRESET. After the first time, Ninja reruns CMake when it has to.
configure() {
    local folder=$root/build/$1
    install_packages "${build_packages[@]}"
    make_once sqlite make_sqlite
    [[ $folder/build.ninja -nt $root/CMakePresets.json ]] && return
    say "Configuring $1"
    quietly cmake -S "$root" --preset "$1" -D "KV_SQLITE_DIR=$cache/sqlite" -D CMAKE_MESSAGE_LOG_LEVEL=NOTICE
    touch "$folder/build.ninja"
    [[ $1 != debug64 ]] || ln -sf build/debug64/compile_commands.json "$root/compile_commands.json"
}

# build PRESET TARGET...
build() {
    local options=(-j "$(nproc)" -l $(($(nproc) * 2)))
    [[ -t 1 ]] || options+=(--quiet)
    configure "$1"
    say "Building $1: ${*:2}"
    flock "$root/build/$1" ninja -C "$root/build/$1" "${options[@]}" "${@:2}"
}

# run_ctest PRESET [OPTION...]
run_ctest() {
    ctest --test-dir "$root/build/$1" --output-on-failure --no-tests=error --parallel 2 "${@:2}"
}

# The folders under tests/ that hold tests and whose path contains the given text.
test_folders() {
    find "$root/tests" -name '*Test.cpp' -printf '%P\n' | sed 's|/[^/]*$||' | sort -u | grep -F -- "$1" || true
}

# test_some FOLDER [FILTER], or test_some FILTER. A filter that is a plain word matches anywhere in a name.
test_some() {
    local pattern=${1#tests/} filter=${2:-} folders targets
    mapfile -t folders < <(test_folders "${pattern%/}")
    if ((${#folders[@]} == 0)); then
        [[ -z $filter && $1 != */* ]] || fail "No folder of tests matches $1."
        filter=$1
        mapfile -t folders < <(test_folders "")
    fi
    [[ ! $filter =~ ^[[:alnum:]_.]+$ ]] || filter="*$filter*"
    [[ -z $filter ]] || export GTEST_FILTER=$filter

    local preset=${PRESET:-debug64}
    targets=("${folders[@]//\//_}")
    build "$preset" "${targets[@]/#/test_}"
    [[ $preset != *32 ]] || prepare_wine32 ||
        fail "This machine runs no 32-bit code, so the tests are built but not run."
    open_private_desktop
    run_ctest "$preset" --tests-regex "^($(IFS='|' && echo "${folders[*]}"))\$"
    grep '^\[  PASSED  \] [1-9]' "$root/build/$preset/Testing/Temporary/LastTest.log" || fail "No test ran."
}

# test_width PRESET [OPTION...]: runs every test of one build, and keeps CTest's summary and the time taken
# for the end of the run.
test_width() {
    local started=$SECONDS status=0 summary took
    say "Testing $1"
    run_ctest "$@" | tee "$desktop/$1.log" || status=$?
    summary=$(grep -E '^[0-9]+% tests passed' "$desktop/$1.log" || echo "CTest ended with status $status")
    took=$((SECONDS - started))
    summaries+=("${1: -2}-bit tests ($1), in $((took / 60)) min $((took % 60)) s: $summary")
    return $status
}
