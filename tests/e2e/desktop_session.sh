#!/bin/bash
# shellcheck disable=SC2317  # functions run through poll and the trap
# Starts the program in an X server of its own under a window manager and
# works it from outside with the mouse and the keyboard, as a user would:
# clicks at the screen places where the layout puts the controls, reads
# colours from screenshots and the array text through the clipboard.
#
# Usage: desktop_session.sh PROGRAM [FOLDER]
# FOLDER keeps the screenshots and logs of the last run (default: a
# temporary folder, removed at the end).
# Prints one "ok: ..." or "FAIL: ..." line per check; exits 1 on any
# failure and 77 when a tool is missing.

set -u
export LC_ALL=C.UTF-8

prog=${1:?usage: $0 PROGRAM [FOLDER]}
for tool in Xvfb xauth jwm xdotool import convert xclip xprop xwininfo timeout od fc-match; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (scripts/deps.sh test installs it)"
        exit 77
    fi
done
[ -x "$prog" ] || { echo "FAIL: no program at $prog"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/talquin-desktop.XXXXXX") || exit 1
out=${2:-$work}
mkdir -p "$out" || exit 1
rm -f "$out"/*.png "$out"/*.log

pids=()
cleanup() {
    local i p n
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p=${pids[i]}
        kill "$p" 2>/dev/null || continue
        for ((n = 0; n < 40; n++)); do
            gone "$p" && break
            sleep 0.05
        done
        gone "$p" || kill -KILL "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# A process that has ended, whether or not it has been waited for.
gone() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

failures=0
ok() { echo "ok: $*"; }
# A failure; once the program has ended by itself, the run stops.
program=""
program_may_end=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    if [ -n "$program" ] && [ "$program_may_end" = 0 ] && gone "$program"; then
        wait "$program"
        echo "FAIL: the program ended by itself (status $?); its output:"
        cat "$out/program.log"
        exit 1
    fi
}

# Microseconds since the epoch.
now() { echo "${EPOCHREALTIME/./}"; }

# Runs a command every 50 ms until it succeeds or SECONDS have passed.
poll() {
    local end=$(($(now) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(now)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# xdotool, bounded in time: no tool may hold up the run.
xdo() { timeout 5 xdotool "$@"; }

# Twips to pixels, rounded to nearest, as the windows are laid out.
px() { echo $(((2 * $1 + 15) / 30)); }

# --- The X server, the window manager and the program ---------------------

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY=$work/Xauthority
# The server takes every cookie in the file, whatever its display number.
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    -auth "$XAUTHORITY" 3>"$work/display" >"$out/xvfb.log" 2>&1 &
pids+=($!)
display_known() { grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; }
if ! poll 10 display_known; then
    echo "FAIL: Xvfb did not start"
    cat "$out/xvfb.log"
    exit 1
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

# Title bars as in jwm's shipped theme (/etc/jwm/system.jwmrc).
title_font="Sans-12:bold"
cat >"$work/jwmrc" <<EOF
<?xml version="1.0"?>
<JWM>
    <FocusModel>click</FocusModel>
    <WindowStyle decorations="motif">
        <Font>$title_font</Font>
        <Width>4</Width>
    </WindowStyle>
</JWM>
EOF
jwm -f "$work/jwmrc" >"$out/jwm.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! poll 10 wm_running; then
    echo "FAIL: jwm did not start"
    cat "$out/jwm.log"
    exit 1
fi

# The web links: Qt under X opens an address with the first xdg-open on
# PATH, and only without one with $DEFAULT_BROWSER or $BROWSER. The program
# gets a PATH without xdg-open and a $BROWSER of ours that writes down what
# reaches it.
mkdir -p "$work/bin" "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
cat >"$work/bin/browser" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/browser.log"
EOF
chmod +x "$work/bin/browser"
program_path=""
IFS=: read -ra path_dirs <<<"$PATH"
for dir in "${path_dirs[@]}"; do
    if [ -n "$dir" ] && [ ! -e "$dir/xdg-open" ]; then
        program_path="${program_path:+$program_path:}$dir"
    fi
done

# The program runs in a desktop session of its own: on xcb (not on the
# offscreen platform of the unit tests), with none of the user's desktop
# settings, and with a session bus address that leads nowhere (with none,
# libdbus tries to start a bus through X and keeps a buffer from the
# attempt, which LeakSanitizer reports at exit).
env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
    -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    -u QT_ENABLE_HIGHDPI_SCALING -u QT_AUTO_SCREEN_SCALE_FACTOR \
    -u DEFAULT_BROWSER -u SESSION_MANAGER \
    -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
    PATH="$program_path" BROWSER="$work/bin/browser" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    "$prog" >"$out/program.log" 2>&1 &
program=$!
pids+=("$program")

# --- Windows ---------------------------------------------------------------

# Prints "X,Y WxH" of a window's client area on the screen.
client_area() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { if (w != "") print x "," y " " w "x" h }'
}
# Prints "LEFT RIGHT TOP BOTTOM", the window manager's frame around a window.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
not_viewable() { ! viewable "$1"; }
area_is() { [ "$(client_area "$1")" = "$2" ]; }

# The width in pixels of LATIN and CHINESE side by side in the title font,
# each in the face that fontconfig gives jwm for it.
caption_width() {
    local total=0 lang text size file width
    for lang in en zh-cn; do
        if [ "$lang" = en ]; then text=$1; else text=$2; fi
        IFS='|' read -r size file <<<"$(fc-match -f '%{pixelsize}|%{file}' "$title_font:dpi=96:lang=$lang")"
        width=$(convert -font "$file" -pointsize "${size%.*}" label:"$text" -format %w info:) || return 1
        total=$((total + width))
    done
    echo "$total"
}

# The client width that a window needs under jwm for its whole title, LATIN
# then CHINESE, beside its icon and close button: jwm draws the icon a title
# bar high less 6 px, 6 px in from the frame's edge, the caption 4 px after
# it, and keeps the caption 3 px short of the close button, a title bar wide.
title_needs() {
    local left right top caption
    read -r left right top _ <<<"$(frame_extents "$1")"
    [ -n "$top" ] || return 1
    caption=$(caption_width "$2" "$3") || return 1
    echo $((6 + (top - 6) + 4 + caption + 3 + top - left - right))
}

# Finds the one window with exactly TITLE, waiting for it to be shown.
find_window() {
    local title=$1 pattern ids
    pattern=$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')
    ids=$(timeout 10 xdotool search --sync --name "^$pattern\$" 2>/dev/null) || return 1
    [ "$(printf '%s\n' "$ids" | wc -l)" -eq 1 ] || return 1
    [ "$(xdo getwindowname "$ids")" = "$title" ] || return 1
    poll 5 viewable "$ids" || return 1
    echo "$ids"
}

main_title="QelmarOstrivo:Talquin软件 V1.0  www.ostrivo.example "
main_area="$(px 6120),$(px 2010) $(px 7860)x$(px 8655)"
main_x=$(px 6120)
main_y=$(px 2010)

main_window=$(find_window "$main_title")
if [ -z "$main_window" ]; then
    echo "FAIL: no window titled \"$main_title\" is shown"
    cat "$out/program.log"
    exit 1
fi
if poll 3 area_is "$main_window" "$main_area"; then
    ok "main window's client area is $main_area"
else
    fail "main window's client area is $(client_area "$main_window"), not $main_area"
fi

actions=$(xprop -id "$main_window" _NET_WM_ALLOWED_ACTIONS)
case $actions in
*"= "*)
    missing=""
    for action in MINIMIZE CLOSE MOVE; do
        case $actions in *_NET_WM_ACTION_$action*) ;; *) missing="$missing $action" ;; esac
    done
    case $actions in
    *_NET_WM_ACTION_MAXIMIZE_*) fail "main window can be maximized: $actions" ;;
    *) if [ -n "$missing" ]; then
           fail "main window lacks allowed actions$missing: $actions"
       else
           ok "window manager allows the main window to move, minimize and close, not to maximize"
       fi ;;
    esac
    ;;
*) fail "window manager publishes no _NET_WM_ALLOWED_ACTIONS for the main window: $actions" ;;
esac

# --- Screen places of the controls ----------------------------------------

frame1_x=$((main_x + $(px 120)))
frame1_y=$((main_y + $(px 120)))
frame2_x=$((main_x + $(px 5040)))
frame2_y=$((main_y + $(px 120)))
frame3_x=$((main_x + $(px 120)))
frame3_y=$((main_y + $(px 5160)))

# The middle of a control of LEFT TOP WIDTH HEIGHT twips in a frame at X Y.
middle() { echo "$(($1 + $(px "$3") + $(px "$5") / 2)) $(($2 + $(px "$4") + $(px "$6") / 2))"; }
cell() {
    local width=495
    [ "$1" -eq 28 ] || [ "$1" -eq 51 ] && width=615
    middle "$frame1_x" "$frame1_y" $((720 + 480 * ($1 % 8))) $((840 + 480 * ($1 / 8))) "$width" 495
}
h_pin_box() { middle "$frame2_x" "$frame2_y" $((240 + 240 * $1)) 960 300 300; }
l_pin_box() { middle "$frame2_x" "$frame2_y" $((240 + 240 * $1)) 1680 300 300; }
level_button=$(middle "$frame2_x" "$frame2_y" 720 4320 1455 495)
clear_button=$(middle "$frame3_x" "$frame3_y" 240 360 1455 495)
generate_button=$(middle "$frame3_x" "$frame3_y" 2120 360 1455 495)
board_button=$(middle "$frame3_x" "$frame3_y" 4000 360 1455 495)
exit_button=$(middle "$frame3_x" "$frame3_y" 5880 360 1455 495)
output_box=$(middle "$frame3_x" "$frame3_y" 240 960 7095 1695)
web_label=$(middle "$main_x" "$main_y" 2880 8280 2055 375)
shop_label=$(middle "$main_x" "$main_y" 5160 8280 2415 375)

# Clicks the left button at a place "X Y". (A synchronous move to where
# the pointer already is would wait for ever.)
click() {
    local x y at_x at_y
    read -r x y <<<"$1"
    read -r at_x at_y _ <<<"$(xdo getmouselocation)"
    if [ "$at_x $at_y" != "x:$x y:$y" ]; then
        xdo mousemove --sync "$x" "$y" || return 1
    fi
    xdo click 1
}

# Replaces the text of the box at a place "X Y" with TEXT, typed.
type_into() {
    click "$1"
    xdo key --clearmodifiers ctrl+a
    xdo type --delay 20 "$2"
}

# --- Cells on the screen ----------------------------------------------------

# Takes a screenshot of the whole screen into LAST_SHOT, named after WHAT;
# a retry of the same WHAT writes over the last one.
shot=0
shot_what=""
screenshot() {
    if [ "$1" != "$shot_what" ]; then
        shot=$((shot + 1))
        shot_what=$1
    fi
    last_shot=$out/$(printf %02d "$shot")-${1// /-}.png
    timeout 10 import -window root "$last_shot"
}

# Whether the rectangle X Y W H of LAST_SHOT holds a picture (dozens of
# colours), not a plain or empty area.
picture_shown() {
    local colours
    colours=$(convert "$last_shot" -crop "$3x$4+$1+$2" +repage -format %k info:)
    [ "${colours:-0}" -ge 50 ]
}

# Whether a new screenshot for WHAT shows a picture at X Y W H.
shows_picture() {
    screenshot "$1"
    shift
    picture_shown "$@"
}

# The colours of the 64 cells' middles in LAST_SHOT, one hex triple a line.
cell_colours() {
    local k x y format=""
    for ((k = 0; k < 64; k++)); do
        read -r x y <<<"$(cell "$k")"
        format="$format%[hex:p{$x,$y}]\\n"
    done
    convert "$last_shot" -format "$format" info:
}

# lit[k] is 1 for a cell that should be lit.
lit=()
toggle() {
    local k
    for k; do
        click "$(cell "$k")"
        if [ "${lit[k]:-0}" = 1 ]; then lit[k]=0; else lit[k]=1; fi
    done
}
clear_lit() { lit=(); }

cells_as_expected() {
    local k=0 colour wrong=""
    screenshot "$1"
    while read -r colour; do
        if [ "${lit[k]:-0}" = 1 ]; then
            [ "$colour" = FF0000 ] || wrong="$wrong $k:$colour"
        else
            [ "$colour" = FFFFFF ] || wrong="$wrong $k:$colour"
        fi
        k=$((k + 1))
    done < <(cell_colours)
    cell_errors=$wrong
    [ -z "$wrong" ] && [ "$k" -eq 64 ]
}

lit_list() {
    local k list=""
    for ((k = 0; k < 64; k++)); do [ "${lit[k]:-0}" = 1 ] && list="$list $k"; done
    echo "${list:- none}"
}

check_cells() {
    if poll 3 cells_as_expected "$1"; then
        ok "$1: cells lit on screen:$(lit_list), the rest white"
    else
        fail "$1: cells (index:colour) not as expected:$cell_errors (lit should be:$(lit_list)), see $last_shot"
    fi
}

# --- The array text, through the clipboard --------------------------------

# The wiring as typed in the pin boxes, box 0 first (under H7 and L7).
h_pins=(7 6 5 4 3 2 1 0)
l_pins=(7 6 5 4 3 2 1 0)
level=1

# The array text for LIT, the wiring and the level: a lit cell in row r,
# column c sets the bit of L box r in column code c and clears the bit of
# H box c in row code r; the other level inverts every code.
expected_text() {
    local i k columns=() rows=() table_l="" table_h=""
    for ((i = 0; i < 8; i++)); do
        columns[i]=0
        rows[i]=255
    done
    for ((k = 0; k < 64; k++)); do
        [ "${lit[k]:-0}" = 1 ] || continue
        columns[k % 8]=$((columns[k % 8] | 1 << l_pins[k / 8]))
        rows[k / 8]=$((rows[k / 8] & ~(1 << h_pins[k % 8])))
    done
    for ((i = 0; i < 8; i++)); do
        if [ "$level" = 2 ]; then
            columns[i]=$((255 - columns[i]))
            rows[i]=$((255 - rows[i]))
        fi
        table_l="$table_l$(printf '0x%02X,' "${columns[i]}")"
        table_h="$table_h$(printf '0x%02X,' "${rows[i]}")"
    done
    printf 'unsigned char code TableL[] = {\r\n\t%s\r\n};\r\nunsigned char code TableH[] = {\r\n\t%s\r\n};' \
        "$table_l" "$table_h"
}

copy_output() {
    click "$output_box"
    xdo key --clearmodifiers ctrl+a ctrl+c
    timeout 5 xclip -selection clipboard -o >"$work/clipboard" 2>/dev/null
}
clipboard_is() { copy_output && cmp -s "$work/clipboard" "$1"; }

# Generates, copies the whole output box and compares byte for byte.
check_array() {
    local what=$1 expected=$work/expected
    if [ $# -ge 2 ]; then printf '%s' "$2" >"$expected"; else expected_text >"$expected"; fi
    click "$generate_button"
    if poll 3 clipboard_is "$expected"; then
        ok "$what: copied array text is as expected ($(wc -c <"$expected") bytes, CR LF)"
    else
        fail "$what: copied array text differs; expected, then copied:"
        od -c "$expected"
        od -c "$work/clipboard"
    fi
}

start_text=$'unsigned char code TableL[] = {\r\n\t0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,\r\n};\r\nunsigned char code TableH[] = {\r\n\t0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n};'

check_cells "start"
if poll 3 shows_picture "start" $((frame2_x + $(px 120))) $((frame2_y + $(px 2040))) "$(px 2415)" "$(px 2445)"; then
    ok "start: the pin diagram is shown"
else
    fail "start: no pin diagram where the layout puts it, see $last_shot"
fi
check_array "start" "$start_text"

toggle 0
check_cells "cell 0"
check_array "cell 0" $'unsigned char code TableL[] = {\r\n\t0x80,0x00,0x00,0x00,0x00,0x00,0x00,0x00,\r\n};\r\nunsigned char code TableH[] = {\r\n\t0x7F,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n};'

toggle 63
check_cells "cells 0 and 63"
check_array "cells 0 and 63" $'unsigned char code TableL[] = {\r\n\t0x80,0x00,0x00,0x00,0x00,0x00,0x00,0x01,\r\n};\r\nunsigned char code TableH[] = {\r\n\t0x7F,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFE,\r\n};'

# Both diagonals with cell 0 clicked off again, and the two wide cells.
toggle 9 18 27 36 45 54 7 14 21 28 35 42 49 56 0 51
check_cells "diagonals"
check_array "diagonals"

click "$level_button"
level=2
check_array "diagonals, other level"
click "$level_button"
level=1
check_array "diagonals, level back"

# The H pins wired the other way round, typed into the boxes; the codes
# follow at the next cell click.
for ((i = 0; i < 8; i++)); do
    type_into "$(h_pin_box "$i")" "$i"
    h_pins[i]=$i
done
toggle 3
check_cells "rewired H pins"
check_array "rewired H pins"

# An L pin typed twice: a cell click shows the program's message box, owned
# by the main window, and leaves the grid and the codes as they were.
type_into "$(l_pin_box 0)" 6
click "$(cell 5)"
message_box=$(find_window "OstrivoTalquin工具")
if [ -z "$message_box" ]; then
    fail "a pin used twice: no message box appears on a cell click"
else
    screenshot "pin-used-twice"
    read -r _ size <<<"$(client_area "$message_box")"
    needs=$(title_needs "$message_box" OstrivoTalquin 工具)
    if [ -z "$needs" ]; then
        fail "a pin used twice: no frame extents or caption width for the message box"
    elif [ "${size%x*}" -ge "$needs" ]; then
        ok "a pin used twice: the message box is ${size%x*} px wide, its whole title needs $needs"
    else
        fail "a pin used twice: the message box is ${size%x*} px wide, its whole title needs $needs, see $last_shot"
    fi
    owner=$(xprop -id "$message_box" WM_TRANSIENT_FOR)
    xdo key --clearmodifiers Return
    if [ "${owner##* }" != "$(printf 0x%x "$main_window")" ]; then
        fail "a pin used twice: the message box is not owned by the main window: $owner"
    elif poll 3 not_viewable "$message_box"; then
        ok "a pin used twice: a cell click shows a message box over the main window, Return closes it"
    else
        fail "a pin used twice: Return does not close the message box, see $last_shot"
        xdo windowactivate --sync "$message_box" key --clearmodifiers Return
        poll 3 not_viewable "$message_box"
    fi
fi
check_cells "after the message"
type_into "$(l_pin_box 0)" 7
check_array "after the message"

click "$clear_button"
clear_lit
check_cells "cleared"
check_array "cleared" "$start_text"

# The keyboard: a clicked cell keeps the focus, and Return and keypad Enter
# press it as Space does.
toggle 10
xdo key --clearmodifiers Return
lit[10]=0
check_cells "Return on a focused cell"
xdo key --clearmodifiers KP_Enter
lit[10]=1
check_cells "keypad Enter on a focused cell"

# A paste into a pin box keeps its first character: H boxes 0 and 1 swap
# their digits by two pastes of two characters each.
paste_into() {
    click "$1"
    printf '%s' "$2" | timeout 5 xclip -selection clipboard -i
    xdo key --clearmodifiers ctrl+a ctrl+v
}
paste_into "$(h_pin_box 0)" "${h_pins[1]}x"
paste_into "$(h_pin_box 1)" "${h_pins[0]}y"
swapped=${h_pins[0]}
h_pins[0]=${h_pins[1]}
h_pins[1]=$swapped
toggle 1
check_cells "pasted pins"
check_array "pasted pins: the first character of each paste is the pin"

# --- Web links --------------------------------------------------------------

# Waits for the browser stand-in to be started and checks that it got
# exactly ADDRESS, once.
check_opened() {
    local what=$1 log=$work/browser.log address=$2
    started() { [ -s "$log" ]; }
    if ! poll 5 started; then
        fail "$what: nothing was started to open $address"
    elif [ "$(cat "$log")" = "$address" ]; then
        ok "$what: \$BROWSER got $address"
    else
        fail "$what: \$BROWSER got \"$(cat "$log")\", not \"$address\""
    fi
    rm -f "$log"
}
click "$web_label"
check_opened "web address label" "http://www.ostrivo.example"
click "$shop_label"
check_opened "shop label" "https://ostrivo.shop.example/"

# --- The board window -------------------------------------------------------

click "$board_button"
board_area="$(px 4305),$(px 1815) $(px 12750)x$(px 8820)"
board_window=$(find_window "Form2")
if [ -z "$board_window" ]; then
    fail "board button: no window titled \"Form2\" is shown"
else
    if poll 3 shows_picture "board" $(($(px 4305) + $(px 120))) $(($(px 1815) + $(px 120))) "$(px 12480)" "$(px 8640)"; then
        ok "board button: the board picture is shown"
    else
        fail "board button: no board picture where the layout puts it, see $last_shot"
    fi
    if poll 3 area_is "$board_window" "$board_area"; then
        ok "board button: window \"Form2\" shows with its client area at $board_area"
    else
        fail "board button: window \"Form2\" has its client area at $(client_area "$board_window"), not $board_area"
    fi
fi

# --- Exit with both windows open -------------------------------------------

# The board window covers the exit button: bring the main window up, as
# a click on it in a task bar would.
xdo windowactivate --sync "$main_window"
open="the main window"
if [ -n "$board_window" ] && viewable "$board_window"; then
    open="both windows"
elif [ -n "$board_window" ]; then
    fail "the board window closed before the exit button was clicked"
fi
screenshot "before-exit"
program_may_end=1
click "$exit_button"
if poll 3 gone "$program"; then
    wait "$program"
    status=$?
    if [ "$status" -eq 0 ]; then
        ok "exit button: the program ends with status 0, $open open"
    else
        fail "exit button: the program ends with status $status"
    fi
else
    fail "exit button: the program is still running 3 s after the click, see $last_shot"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; program output:"
    cat "$out/program.log"
    exit 1
fi
exit 0
