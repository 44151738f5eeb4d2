#!/usr/bin/env bash
# The files a desktop reads, as `cmake --install` puts them: the menu entry passes
# desktop-file-validate without a word and starts the installed launcher in a terminal; the
# AppStream metadata passes appstreamcli's pedantic check without an error or a warning and lists
# CHANGELOG.md's releases, newest first, this version on top; each icon is the size its folder
# names, and the committed PNGs are still what the SVG gives.
# Usage: desktop_files.sh SOURCE-DIR BUILD-DIR VERSION APP-ID
set -uo pipefail
source_dir="$1" build="$2" version="$3" id="$4"
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream rsvg-convert:librsvg2-bin; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "skipped: ${tool%%:*} is not installed (apt-get install ${tool#*:})"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$work/usr" >"$work/install.log" || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
root="$work/usr"
entry="$root/share/applications/$id.desktop"
[ -f "$entry" ] || { echo "FAIL: no $id.desktop installed"; exit 1; }

said="$(desktop-file-validate "$entry" 2>&1)"
[ -z "$said" ] || fail "desktop-file-validate: $said"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = "$root/lib/sectorplan/sectorplan-terminal" ] || fail "Exec=$(key Exec), not the installed launcher"
[ -x "$root/lib/sectorplan/sectorplan-terminal" ] || fail "the launcher is not executable"
[ "$(key Terminal)" = true ] || fail "Terminal=$(key Terminal)"
[ "$(key Categories)" = "Science;Astronomy;" ] || fail "Categories=$(key Categories)"
for field in Name Comment; do
    [ -n "$(key "$field")" ] && [ -n "$(key "$field\\[nl\\]")" ] || fail "$field needs an English and a Dutch text"
done

# The metadata on its own, then with the tree it describes (its desktop entry and icon).
metainfo="$root/share/metainfo/$id.metainfo.xml"
for check in "validate $metainfo" "validate-tree $root"; do
    said="$(appstreamcli $check --pedantic --no-net 2>&1)"
    grep -qE '^ *[EW]: ' <<<"$said" && fail "appstreamcli ${check%% *}:"$'\n'"$said"
done
releases="$(grep -oE '<release version="[^"]+" date="[^"]+"' "$metainfo" | sed -E 's/.*version="([^"]+)" date="([^"]+)"/\1 \2/')"
changelog="$(grep -oE '^## \[[0-9][^]]*\] - [0-9-]+' "$source_dir/CHANGELOG.md" | sed -E 's/^## \[(.*)\] - /\1 /')"
[ -n "$changelog" ] && [ "$releases" = "$changelog" ] ||
    fail "metainfo releases"$'\n'"$releases"$'\n'"differ from CHANGELOG.md's"$'\n'"$changelog"
[ "$(head -n 1 <<<"$releases" | cut -d' ' -f1)" = "$version" ] || fail "the newest release in the metainfo is not $version"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
[ -f "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || { fail "no ${size}x${size} icon"; continue; }
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
    rsvg-convert -w "$size" -h "$size" "$source_dir/desktop/sectorplan.svg" -o "$work/fresh.png"
    cmp -s "$work/fresh.png" "$source_dir/desktop/icons/sectorplan-$size.png" ||
        fail "desktop/icons/sectorplan-$size.png is not what the SVG gives: run scripts/icons"
done
[ "$failed" -eq 0 ] && echo "desktop entry, metadata ($(wc -l <<<"$releases") releases) and icons are valid"
exit "$failed"
