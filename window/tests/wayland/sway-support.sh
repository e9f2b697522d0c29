# What the Wayland tests share: a private headless sway with one virtual keyboard for the whole
# run, and helpers to run clients in its session. Sourced by each test after it has set output.
#
# sway refuses to run as root: run as root (as CI does), the session belongs to a system user made
# for it, and the programs under test are copied where that user can read them. Run as anyone
# else, the session is the caller's own. A test exits 77, which ctest counts as skipped, only when
# sway cannot start here at all; it says why.

work=$(mktemp -d)
chmod 755 "$work"
runtime=$work/runtime
mkdir -m 0700 "$runtime"
sway_pid='' keyboard_pid='' bus_pid=''
others=()  # further programs of a test's own, ended with it
screenshot=$output/$(basename "$0")-failure.png
mkdir -p "$output" && rm -f "$screenshot"

now_ms() { date +%s%3N; }
begun=$(now_ms)

cleanup() {
    for other in "${others[@]}"; do kill "$other" 2>/dev/null; done
    [ -n "$keyboard_pid" ] && kill "$keyboard_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

step() {
    step=$1
    echo "-- $step ($(($(now_ms) - begun)) ms)"
}

fail() {
    echo "FAIL at step \"$step\": $*" >&2
    if [ -S "$runtime/wayland-1" ] && as_user grim "$work/failure.png" 2>/dev/null; then
        cp "$work/failure.png" "$screenshot" && echo "screen at the failure: $screenshot" >&2
    fi
    for log in "$work"/*-output; do
        [ -s "$log" ] && { echo "== $(basename "$log"):"; tail -20 "$log"; } >&2
    done
    exit 1
}

skip() {
    echo "SKIPPED: $*"
    [ -s "$work/sway-output" ] && { echo "== sway's output:"; tail -20 "$work/sway-output"; }
    exit 77
}

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; false after SECONDS.
poll() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt $deadline ] || return 1
        sleep 0.05
    done
}

if [ "$(id -u)" -eq 0 ]; then
    session_user=stubwright-wayland
    if ! id "$session_user" >/dev/null 2>&1; then
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$session_user" || skip "could not make the user $session_user for sway"
    fi
    chown -R "$session_user:" "$work"
    become=(setpriv --reuid="$session_user" --regid="$session_user" --clear-groups)
else
    become=()
fi

# as_user COMMAND...: runs COMMAND in the session, with its environment alone. start_as_user starts
# it in the background, its pid in $!.
as_user() {
    "${become[@]}" env -i "${session[@]}" "$@"
}
start_as_user() {
    "${become[@]}" env -i "${session[@]}" "$@" &
}
session=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime"
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-1)

# own_copy FILE: a copy of FILE that the session's user can run.
own_copy() {
    local copy
    copy=$work/bin/$(basename "$1")
    mkdir -p "$work/bin" && cp "$1" "$copy" && chmod 755 "$work/bin" "$copy" || fail "cannot copy $1"
    echo "$copy"
}

step "start sway"
echo 'output * bg #336699 solid_color' >"$work/sway.conf"
chmod 644 "$work/sway.conf"
# Under timeout, so that sway outlives this script by minutes at most if it is killed.
start_as_user env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    WLR_LIBINPUT_NO_DEVICES=1 timeout 600 sway -c "$work/sway.conf" >"$work/sway-output" 2>&1
sway_pid=$!
sway_ready() { [ -S "$runtime/wayland-1" ] && compgen -G "$runtime/sway-ipc.*.sock" >/dev/null; }
poll 10 sway_ready || {
    kill -0 "$sway_pid" 2>/dev/null && fail "sway gave no wayland-1 socket within 10 s"
    skip "sway could not start here"
}
session+=("SWAYSOCK=$(echo "$runtime"/sway-ipc.*.sock)")

# Qt takes a window for inactive while no keyboard is left on the seat, and each wtype takes its
# own away when it ends: this one stays for the whole run.
start_as_user wtype -s 3600000 -k F24
keyboard_pid=$!
