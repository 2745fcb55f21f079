# Part of ./dev: gives Windows programs a place to run, and clears it away when ./dev ends.
# Afterwards `wine` is scripts/wine.

wine_server=/usr/lib/wine/wineserver64

wine_loader() {
    env LOCPATH="$KV_LOCALES" LC_ALL=zh_CN.UTF-8 /usr/lib/wine/wine64 "$@"
}

make_locale() {
    localedef -i zh_CN -f UTF-8 "$1/zh_CN.UTF-8"
}

# A Wine prefix in which a free font stands in for the Chinese fonts of Windows.
make_prefix() {
    local font
    say "Preparing Wine"
    export WINEPREFIX=$1 DISPLAY=
    quietly wine_loader wineboot --init
    for font in 微软雅黑 宋体 新宋体 黑体 'Microsoft YaHei' SimSun SimHei; do
        quietly wine_loader reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d 'WenQuanYi Micro Hei' /f
    done
    # Without a window manager Wine draws the caption buttons itself, with Marlett. It finds that font only in
    # the prefix's own font folder, not in Wine's, where Debian's fonts-wine puts it.
    ln -s /usr/share/wine/fonts/marlett.ttf "$1/drive_c/windows/Fonts/"
    $wine_server --wait
}

prepare_wine() {
    install_packages "${desktop_packages[@]}"
    make_once locale make_locale
    # Wine's debugger is switched off: with it a crash waits on a dialog, or ends with status 0.
    export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=;winedbg.exe=d'
    export KV_LOCALES=$cache/locale PATH=$root/scripts:$PATH
    # A prefix made before Wine's 32-bit loader was installed starts no 32-bit program, so the name of the
    # template says which loaders made it, and which of Wine's fonts it has.
    local status package version
    template=template
    while read -r status package version; do
        [[ $status != installed ]] || template+=-${package%:*}-$version
    done < <(dpkg-query --show --showformat='${db:Status-Status} ${binary:Package} ${Version}\n' \
        wine64 "${wine32_packages[@]}" fonts-wine 2>/dev/null || true)
    template=${template//[^[:alnum:].-]/-}
    make_once "$template" make_prefix
}

# Makes the 32-bit test programs runnable, and is false where the machine runs no 32-bit code.
prepare_wine32() {
    runs_32bit_code || return
    install_packages "${wine32_packages[@]}"
}

# The user's own display, and a prefix that keeps the host's data from one run to the next.
open_user_desktop() {
    prepare_wine
    export WINEPREFIX=${XDG_DATA_HOME:-$HOME/.local/share}/qnvjcxx/wine
    [[ -d $WINEPREFIX ]] && return
    mkdir -p "${WINEPREFIX%/*}"
    cp -aT "$cache/$template" "$WINEPREFIX.partial"
    mv "$WINEPREFIX.partial" "$WINEPREFIX"
}

# A display and a fresh prefix for this run alone, so that runs share no focus, cursor or registry.
open_private_desktop() {
    local display
    prepare_wine
    desktop=$(mktemp -d "$cache/run.XXXXXX")
    trap close_private_desktop EXIT
    trap 'exit 130' INT TERM HUP

    mkfifo "$desktop/display"
    Xvfb -displayfd 3 -screen 0 1440x900x24 -dpi 96 -nolisten tcp -noreset 3>"$desktop/display" &>"$desktop/log" &
    xvfb=$!
    read -r display <"$desktop/display" || fail "Xvfb did not start: $(<"$desktop/log")"
    export DISPLAY=:$display
    fresh_prefix
}

# Gives the private desktop a prefix copied from the template, in place of the one that it had.
fresh_prefix() {
    export WINEPREFIX=$desktop/prefix
    if [[ -d $WINEPREFIX ]]; then
        $wine_server --kill 2>/dev/null && $wine_server --wait || true
        rm -rf "$WINEPREFIX"
    fi

    # Links make the copy instant; only the files that Wine rewrites are really copied.
    cp -al "$cache/$template" "$WINEPREFIX"
    (cd "$cache/$template" && cp -a --parents --remove-destination ./*.reg drive_c/windows/*.ini "$WINEPREFIX")

    # There is no window manager here, and Wine would wait two seconds for one at every window it closes.
    # This also starts Wine's services, so that they do not hold on to the output of the first program.
    $wine_server --persistent &>/dev/null
    wine_loader reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &>/dev/null </dev/null
}

close_private_desktop() {
    $wine_server --kill 2>/dev/null && $wine_server --wait || true
    [[ -z ${xvfb:-} ]] || { kill "$xvfb" && wait "$xvfb"; } 2>/dev/null || true
    rm -rf "$desktop"
}
