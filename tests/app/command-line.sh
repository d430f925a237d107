#!/usr/bin/env bash
# Runs the example and refhost.exe as a user would. Takes the folder of the Windows programs.
set -euo pipefail

bin=$1
examples=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Prüfung 二"
cd "$work"
drawing="Prüfung 二/my review.drawing"

fail() {
    echo "FAILED at line ${BASH_LINENO[-2]}: $1"
    exit 1
}

# host STATUS ARGS...: leaves the output in the files out and err.
host() {
    local status=0
    wine "$bin/refhost.exe" "${@:2}" >out 2>err || status=$?
    ((status == $1)) || fail "exit status $status, expected $1: $(cat err)"
}

has() { grep -qF -- "$2" "$1" || fail "no '$2' in: $(head -c 2000 "$1")"; }
has_line() { grep -qxF -- "$2" "$1" || fail "no line '$2' in: $(head -c 2000 "$1")"; }
unchanged() { cmp -s "$drawing" original || fail "the drawing has changed"; }

refused() {
    host 1 "${@:2}"
    has err "$1"
    unchanged
}

script_refused() {
    printf '%b\n' "$2" >my.vbs
    refused "$1" script "$drawing" my.vbs
}

# start_script SOURCE: runs it, and holds it there, by output that is not read until finish_script.
start_script() {
    printf '%b\n' "$1" 'For i = 1 To 1000 : Drawing.Print Space(1000) : Next' >slow.vbs
    wine "$bin/refhost.exe" script "$drawing" slow.vbs >pipe 2>script-err &
    script=$!
    exec 3<pipe
    read -r <&3 || fail "the script did not start: $(cat script-err)"
}

# finish_script STATUS
finish_script() {
    local status=0
    cat <&3 >/dev/null
    wait "$script" || status=$?
    ((status == $1)) || fail "the script's exit status is $status, expected $1: $(cat script-err)"
}

mkfifo pipe
wine "$bin/make_review.exe" "$drawing"
cp "$drawing" original

# The demo shows every kind of comment.
host 0 draw "$drawing" picture.svg
host 0 palette "$drawing"
for kind in Ink Line Note Oval Polygon Polyline Popup Square Stamp TextBox TextEdit; do
    grep -A1 -F "data-class=\"TolvComment$kind\"" picture.svg | grep -qE '^<(poly|path)' || fail "no $kind is drawn"
    grep -qxE "[0-9A-F]+ TolvComment$kind" out || fail "no $kind is in the palette"
done
has picture.svg ">&#62;&#62;&#62;</text>"
has_line out "    Review State: Accepted"
has_line out "    Popup State: Close (disabled)"
has_line out "    Content: 9.60 m to be confirmed"
note=$(sed -n 's/ TolvCommentNote$//p' out)
popup=$(sed -n 's/ TolvCommentPopup$//p' out)
stamp=$(sed -n 's/ TolvCommentStamp$//p' out)

# Loading and saving changes no byte.
host 0 palette "$drawing" "$note" "Cloud Intensity=0"
unchanged

# Wrong usage, and failures, which say where and save nothing.
host 0 --help
has out "Usage"
host 2
host 2 palette "$drawing" "$note" Author
host 2 palette "$drawing" Author=Kim
script_refused "my.vbs: line 2: " 'Drawing.Item(0).Author = "lost"\nDrawing.Add "NoSuchClass"'
script_refused "my.vbs: line 1: " 'Set x = Drawing.Item(Drawing.Count)'
script_refused "my.vbs: line 3: syntax error" '\n\nIf Then'
script_refused "my.vbs: is not UTF-8" 'Drawing.Item(0).Author = "\xC5sa"'
script_refused "recurses too deep" 'Sub f\nf\nEnd Sub\nf'
script_refused "line 1: a [2J b" 'Err.Raise 1000, "", "a\x1B[2J\xC2\x9Bb"'
LC_ALL=C sed 's/O\x00v\x00a\x00l\x00/\x1B\x00[\x002\x00J\x00/' original >escapes.drawing
refused "(TolvComment [2J): unknown class" palette escapes.drawing
head -c 1000 original >short.drawing
refused "object $note, Cloud Intensity: 2.5: failed" palette "$drawing" "$note" Author=lost "Cloud Intensity=2.5"
refused "0,2: value of the wrong type" palette "$drawing" "$note" "Cloud Intensity=0,2"
refused "Review State: Maybe: not one of None, Accepted" palette "$drawing" "$note" "Review State=Maybe"
refused "Popup State: disabled" palette "$drawing" "$stamp" "Popup State=Open"
refused "Content: read-only" palette "$drawing" "$note" Content=new
refused "Colour: no such property" palette "$drawing" "$note" Colour=1
refused "my review.drawing: no comment has the handle 1" palette "$drawing" 1
ln -s "Prüfung 二" link
refused "would replace the drawing" draw "$drawing" "link/MY REVIEW.drawing"
refused "cannot be written" draw "$drawing" "Prüfung 二"
refused "short.drawing: object " draw short.drawing picture.svg
has err "the file is cut off"
refused "no/such/folder.svg: cannot be written" draw "$drawing" no/such/folder.svg
refused "missing.drawing: cannot be read" palette missing.drawing
wine "$bin/refhost.exe" palette "$drawing" "$note" Author=lost >/dev/full 2>err || has err "standard output"
unchanged
(
    # As on a full disk: no file may grow to the drawing's size.
    trap '' XFSZ
    ulimit -f 4
    refused "cannot be written" palette "$drawing" "$note" Author=lost
)
chmod a-w "$drawing"
refused "is read-only" palette "$drawing" "$note" Author=lost
chmod u+w "$drawing"

start_script 'Drawing.Item(0).Author = "lost"'
kill -INT "$script"
for _ in {1..300}; do [[ -s script-err ]] || sleep 0.1; done
finish_script 1
has script-err "interrupted"
unchanged

# Of two edits at the same time, the one that would undo the other fails. A reader or a killed edit is no obstacle.
start_script 'Drawing.Item(0).Author = "lost"'
host 0 palette "$drawing" "$stamp" Author=First
finish_script 1
has script-err "my review.drawing: has been changed by someone else"
start_script 'x = Drawing.Item(0).Author'
host 0 palette "$drawing" "$stamp" Subject=Second
finish_script 0
start_script 'Drawing.Item(0).Author = "lost"'
kill -KILL "$script"
finish_script 137
host 0 palette "$drawing" "$stamp" "Review State=Cancelled"
has_line out "    Author: First"
has_line out "    Subject: Second"

# A script that changes nothing saves nothing, although reading gives a blank comment its first record.
echo 'Drawing.Add "TolvCommentInk"' >add.vbs
host 0 script "$drawing" add.vbs
chmod a-w "$drawing"
for source in 'x = Drawing.Item(Drawing.Count - 1).Author' 'Drawing.Item(0).Author = Drawing.Item(0).Author'; do
    echo "$source" >same.vbs
    host 0 script "$drawing" same.vbs
done
host 1 script "$drawing" add.vbs
has err "is read-only"
chmod u+w "$drawing"

# Edits are there after a reload, and in the popup's title.
host 0 palette "$drawing" "$note" "Review State=Completed" "Author=Åsa=K" "Cloud Intensity=1.5"
printf '\xEF\xBB\xBFDrawing.Item(1).Subject = "Grüße"\nDrawing.Print "a" & Chr(27) & "b"\n' >edit.vbs
host 0 script "$drawing" edit.vbs
has_line out "a b"
host 0 palette "$drawing" "$popup"
has_line out "    Review State: Completed"
has_line out "    Author: Åsa=K"
host 0 draw "$drawing" picture.svg
has picture.svg ">Åsa=K</text>"
has picture.svg ">Grüße</text>"

# The example script.
cp "$examples/kim.vbs" .
host 0 script "$drawing" kim.vbs
has out " Door: This opening needs a fire door."
host 0 palette "$drawing"
has_line out "    Author: Script"
has_line out "    Cloud Intensity: 1.5"
