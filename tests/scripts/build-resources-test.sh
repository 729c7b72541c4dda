#!/usr/bin/env bash
# The build's copy step of the data files (the command the build runs, given as the arguments,
# followed by the shipped folder and the copy folder): a first build copies every file; a later
# build refreshes a copy the user left alone, keeps one the user changed (the favourites list
# registered with 登録 above all) and brings files that are new or missing.
#   build-resources-test.sh <copy command...>
set -uo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shipped="$work/source/resource"
copies="$work/build/resource"
mkdir -p "$shipped"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
build() {
  "$@" "$shipped" "$copies" || fail "the copy step failed"
}
# expect <file in the copy folder> <text>
expect() {
  if [ "$(cat "$copies/$1" 2>/dev/null)" != "$2" ]; then
    fail "$1 holds \"$(cat "$copies/$1" 2>/dev/null)\", not \"$2\""
  fi
}

printf 'shipped tags\n' >"$shipped/tag.txt"
printf 'shipped help\n' >"$shipped/help.css"
printf 'shipped colours\n' >"$shipped/color.txt"
printf 'http://example.invalid/\n' >"$shipped/duvivurud.izi"
build "$@"
expect tag.txt 'shipped tags'
expect help.css 'shipped help'
expect duvivurud.izi 'http://example.invalid/'

# The user registers a favourite and edits the tag list; the sources change meanwhile.
printf 'http://example.invalid/\nfile:///home/me/site/index.html\n' >"$copies/duvivurud.izi"
printf 'my own tags\n' >"$copies/tag.txt"
printf 'shipped tags, second edition\n' >"$shipped/tag.txt"
printf 'shipped help, second edition\n' >"$shipped/help.css"
printf 'http://example.invalid/second\n' >"$shipped/duvivurud.izi"
touch -d '+1 minute' "$shipped/tag.txt" "$shipped/help.css" "$shipped/duvivurud.izi"
mkdir -p "$shipped/lesson"
printf 'new page\n' >"$shipped/lesson/0001.html"
rm "$copies/color.txt"
build "$@"
expect duvivurud.izi $'http://example.invalid/\nfile:///home/me/site/index.html'
expect tag.txt 'my own tags'
expect help.css 'shipped help, second edition'
expect lesson/0001.html 'new page'
expect color.txt 'shipped colours'

# Building again changes nothing.
build "$@"
expect duvivurud.izi $'http://example.invalid/\nfile:///home/me/site/index.html'
expect tag.txt 'my own tags'
expect help.css 'shipped help, second edition'

[ "$failures" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
