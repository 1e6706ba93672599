#!/usr/bin/env bash
# The installed game: install the build into a temporary prefix, check what the desktop gets,
# make the prefix read-only and play from it headless as a player with a temporary home: the
# settings and a save land in ~/.local/share/felmora3, the save loads back after a restart, and
# nothing is written under the prefix. Then the same game with no home at all: it still plays,
# says it cannot save, and writes nothing.
#
#   install_check.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
#
# Run as root, the games run as the user nobody, so the read-only prefix is read-only to them.
set -euo pipefail

build=$1 source=$2 app_id=$3 version=$4
work=$(mktemp -d /tmp/felmora-install.XXXXXX)
cleanup() {
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "install_check: $*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

# ---- What the install holds ---------------------------------------------------------------------
for f in bin/felmora3 share/felmora3/font/word_t share/felmora3/font/font \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    share/man/man6/felmora3.6; do
    [[ -f $prefix/$f ]] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
    [[ -f $prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png ]] ||
        fail "missing the ${size}x${size} icon"
done
# None of the player's files of the build's game folder are installed.
leaked=$(find "$prefix/share/felmora3" -maxdepth 1 \( -name 'Save[0-9]*' -o -name Savelist \
    -o -name System -o -name fontcfg.txt -o -name nextgame -o -name felmora3.lock \
    -o -name screenshots -o -name jukebox -o -name '*.tmp' \) -print)
[[ -z $leaked ]] || fail "player's files installed: $leaked"
grep -qx "Exec=$prefix/bin/felmora3" "$prefix/share/applications/$app_id.desktop" ||
    fail "the launcher does not start $prefix/bin/felmora3"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "launcher's icon"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" \
        >"$work/appstream.log" 2>&1 || {
        cat "$work/appstream.log" >&2
        fail "the AppStream description does not validate"
    }
else
    echo "install_check: appstreamcli not installed, the AppStream check is skipped"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
        fail "the launcher does not validate"
fi
if command -v groff >/dev/null; then
    warnings=$(groff -k -man -Tutf8 -ww -z "$prefix/share/man/man6/felmora3.6" 2>&1)
    [[ -z $warnings ]] || fail "the manual page has roff warnings: $warnings"
fi
grep -qF -- '\-\-game\-dir' "$prefix/share/man/man6/felmora3.6" || fail "the manual page lacks options"

# ---- The player: a home of their own, the prefix read-only ------------------------------------
home=$work/home
mkdir -p "$home" "$work/out"
cp "$source/tests/scripts/install_save_load.txt" "$source/tests/scripts/install_no_save.txt" "$work/"
chmod 755 "$work"
chmod -R a-w "$prefix"
as_player=()
if [[ $(id -u) -eq 0 ]]; then
    command -v setpriv >/dev/null || fail "running as root needs setpriv to play as nobody"
    chown -R 65534:65534 "$home" "$work/out"
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(snapshot)

game() { # game ENV... -- ARGS...: the installed game in a clean environment, as the player
    local env=()
    # A sanitizer build keeps its settings (the leak suppressions of the desktop's libraries).
    for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [[ -n ${!v:-} ]] && env+=("$v=${!v}")
    done
    while [[ $1 != -- ]]; do
        env+=("$1")
        shift
    done
    shift
    env -i PATH=/usr/bin:/bin "${env[@]}" "${as_player[@]}" "$prefix/bin/felmora3" "$@"
}

[[ $(game HOME="$home" -- --version) == "felmora3 $version" ]] || fail "--version"
help=$(game HOME="$home" -- --help)
grep -qx "  game data        $prefix/share/felmora3" <<<"$help" || fail "--help: the data: $help"
grep -qx "  player's files   $home/.local/share/felmora3" <<<"$help" ||
    fail "--help: the player's files: $help"

game HOME="$home" -- --headless --script "$work/install_save_load.txt" --out "$work/out" \
    >"$work/play.out" 2>"$work/play.err" || {
    cat "$work/play.out" "$work/play.err" >&2
    fail "the save-and-load script failed"
}
grep -qx loaded "$work/play.out" || fail "the script did not reach its end"
saves=$home/.local/share/felmora3
for f in Save1 Savelist System fontcfg.txt; do
    [[ -s $saves/$f ]] || fail "no $f in $saves"
done
[[ "$(snapshot)" == "$before" ]] || fail "something changed under the prefix"

# ---- Nowhere to write: no home, the prefix read-only --------------------------------------------
set +e
game -- --headless --script "$work/install_no_save.txt" >"$work/nowhere.out" 2>"$work/nowhere.err"
status=$?
set -e
[[ $status -eq 0 ]] || {
    cat "$work/nowhere.out" "$work/nowhere.err" >&2
    fail "with nowhere to write the game ended with $status"
}
grep -qx played "$work/nowhere.out" || fail "with nowhere to write the game did not play"
grep -q "cannot save" "$work/nowhere.err" || fail "with nowhere to write nothing was said"
[[ "$(snapshot)" == "$before" ]] || fail "something changed under the prefix"
echo "install_check: installed, played from a read-only prefix, saves in $saves"
