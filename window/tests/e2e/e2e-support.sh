# What the end-to-end tests share: a private Xvfb, the program launched and closed as a user
# would, real X input, the clipboard and the colour of a field. Sourced by each test, after it
# has set stubwright, waitmapped, closewindow and output.

# Window coordinates: a control's page position plus (2, 23), the page's place under the tabs.
kind_box=(50 97)          # MethodType
name_field=(190 97)       # MethodName
return_box=(350 97)       # MethodReturn, left of its arrow
add_button=(269 138)      # ButtonParamAdd
create_button=(362 239)   # ButtonCreate
result_tab=(224 11)
copy_declaration=(359 41) # ButtonCopyDeclaration
copy_code=(359 97)        # ButtonCopyCode
declaration_blank=(100 58) # inside MethodDeclaration, above its text
code_blank=(100 113)      # inside MethodCode, above its first line
pale_yellow=FFFF80

work=$(mktemp -d)
server='' waiter='' program='' highlights_seen=''
others=()  # further programs of a test's own, ended with it
screenshot=$output/$(basename "$0")-failure.png
mkdir -p "$output" && rm -f "$screenshot"

now_ms() { date +%s%3N; }
begun=$(now_ms)

cleanup() {
    for other in "${others[@]}"; do kill "$other" 2>/dev/null; done
    [ -n "$program" ] && kill "$program" 2>/dev/null && kill -CONT "$program" 2>/dev/null
    [ -n "$waiter" ] && kill "$waiter" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

step() {
    step=$1
    echo "-- $step ($(($(now_ms) - begun)) ms)"
}

fail() {
    echo "FAIL at step \"$step\": $*" >&2
    if [ -n "${DISPLAY:-}" ] &&
        timeout 10 xwd -root -silent | /usr/bin/convert xwd:- "png:$screenshot" 2>/dev/null; then
        echo "screen at the failure: $screenshot" >&2
    fi
    if [ -s "$work/program-output" ]; then
        echo "output of the program and waitmapped:" >&2
        cat "$work/program-output" >&2
    fi
    exit 1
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

# Starts the program through waitmapped, which reports its window, its pid and later its end.
launch() {
    report=$work/report-$1
    "$waitmapped" --caption Stubwright --timeout 10000 --then wait --exit-timeout 60000 \
        -- "$stubwright" >"$report" 2>>"$work/program-output" &
    waiter=$!
    poll 15 mapped_or_gone || fail "waitmapped saw no window within 15 s"
    window=$(sed -n 's/^window=//p' "$report")
    program=$(sed -n 's/^pid=//p' "$report")
    [ -n "$window" ] || fail "no window captioned Stubwright mapped: $(cat "$report")"
    read -r left top < <(xwininfo -id "$window" |
        sed -n 's/^ *Absolute upper-left [XY]: *//p' | tr '\n' ' ')
    timeout 5 xdotool windowfocus --sync "$window" || fail "could not focus window $window"
    poll 5 field_painted || fail "the window was not painted within 5 s"
}

# Mapped is not yet painted: the name field's own colour, once it shows one, is a text field's.
field_painted() {
    field_colour=$(pixel $((name_field[0] + 80)) "${name_field[1]}") && [ "$field_colour" != 000000 ]
}

mapped_or_gone() {
    grep -q '^window=' "$report" || ! kill -0 "$waiter" 2>/dev/null
}

# Starts openbox on the display: title bars, Alt+F4 and focus as a desktop gives them. The
# client area then sits inside a frame, and launch reads its place from the server.
start_window_manager() {
    openbox --sm-disable >"$work/openbox-output" 2>&1 &
    others+=($!)
    poll 10 window_manager_running || fail "openbox did not start within 10 s"
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Closes the window as a window manager would.
close_window() {
    "$closewindow" "$window" || fail "closewindow $window failed"
}

# Waits for the program's end, which must have exit code 0.
expect_exit_0() {
    local since
    since=$(now_ms)
    poll 15 grep -q -e '^exit_code=' -e '^signal=' "$report" ||
        fail "the program did not end within 15 s"
    echo "ended $(($(now_ms) - since)) ms after the close"
    grep -qx 'exit_code=0' "$report" || fail "the program did not end with 0: $(cat "$report")"
    wait "$waiter"
    waiter='' program=''
}

# click X Y: a left click at window coordinates X, Y.
click() {
    pointer_to $((left + $1)) $((top + $2))
    timeout 5 xdotool click 1 || fail "xdotool could not click at $1,$2"
}

# pointer_to X Y: moves the pointer to screen point X, Y; --sync would wait for ever for a move
# to where the pointer already is.
pointer_to() {
    [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]] && return
    timeout 5 xdotool mousemove --sync "$1" "$2" ||
        fail "xdotool could not move to $1,$2 from $(xdotool getmouselocation)"
}

keys() {
    timeout 5 xdotool "$@" || fail "xdotool $* failed"
}

# Whether a list of the program has dropped down: a mapped override-redirect window of its own,
# not a hint (a window manager has such windows too).
list_open() {
    local child info
    for child in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        info=$(xwininfo -id "$child" 2>/dev/null) || continue
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        grep -q 'Override Redirect State: yes' <<<"$info" || continue
        xprop -id "$child" _NET_WM_PID 2>/dev/null | grep -q "= $program\$" || continue
        xprop -id "$child" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && continue
        return 0
    done
    return 1
}

list_closed() { ! list_open; }

# pixel X Y: the colour at window coordinates X, Y as RRGGBB.
pixel() {
    xwd -id "$window" -silent | /usr/bin/convert xwd:- -format "%[hex:p{$1,$2}]" info:
}

# Reads the clipboard into FILE; false while no one owns it.
read_clipboard() {
    timeout 2 xclip -o -selection clipboard >"$1" 2>/dev/null
}

clipboard_differs_from() {
    read_clipboard "$work/clipboard" && ! cmp -s "$work/clipboard" "$1"
}

# copied_by ACTION FILE X Y: runs ACTION, waits until the clipboard holds something other than
# FILE held and saves that in FILE, then waits until the copy's pale yellow has left the field
# at window point X, Y: once seen and gone, or, should every look have missed it, 400 ms on.
copied_by() {
    local action=$1 saved=$2 x=$3 y=$4 colour since seen=''
    since=$(now_ms)
    $action
    poll 5 clipboard_differs_from "$saved" ||
        fail "the clipboard did not change within 5 s; it holds: '$(cat "$work/clipboard")'"
    cp "$work/clipboard" "$saved"
    while :; do
        colour=$(pixel "$x" "$y")
        if [ "$colour" = $pale_yellow ]; then
            seen=yes
        elif [ "$colour" = "$field_colour" ] &&
            { [ -n "$seen" ] || [ $(($(now_ms) - since)) -ge 400 ]; }; then
            break
        fi
        [ $(($(now_ms) - since)) -lt 5000 ] ||
            fail "the field at $x,$y is $colour, not $field_colour, 5 s after the copy"
        sleep 0.02
    done
    highlights_seen+=" ${seen:-no}"
}

step "start Xvfb"
# Under timeout, so that a server outlives this script by minutes at most if it is killed.
timeout 600 Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
    3>"$work/display" >/dev/null 2>&1 &
server=$!
poll 10 test -s "$work/display" || fail "Xvfb gave no display number within 10 s"
DISPLAY=:$(cat "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_STYLE_OVERRIDE

