#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree as a desktop and a shell would use
# it, then builds the Debian package and runs gehaltor-cli from its unpacked files.
# install_test.sh <build folder> <scratch folder>
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/usr
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for file in bin/gehaltor bin/gehaltix bin/gehaltor-cli \
    share/gehaltor/LIESMICH.TXT share/gehaltor/BEISPIEL.EIN \
    share/man/man1/gehaltor.1 share/man/man1/gehaltix.1 share/man/man1/gehaltor-cli.1 \
    share/applications/gehaltor.desktop share/applications/gehaltix.desktop \
    share/metainfo/org.example.gehaltora.Gehaltor.metainfo.xml \
    share/mime/packages/gehaltor.xml share/bash-completion/completions/gehaltor-cli \
    share/icons/hicolor/scalable/apps/gehaltor.svg share/icons/hicolor/scalable/apps/gehaltix.svg \
    share/icons/hicolor/48x48/apps/gehaltor.png share/icons/hicolor/256x256/apps/gehaltix.png; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
file "$prefix/share/icons/hicolor/48x48/apps/gehaltor.png" | grep -q "48 x 48" ||
    fail "gehaltor.png is not 48 x 48"

# The programs run from the installed tree.
version=$("$prefix/bin/gehaltor-cli" --version)
[[ $version == "gehaltor-cli "* ]] || fail "gehaltor-cli --version: $version"
"$prefix/bin/gehaltor-cli" --year 2004 --class 1 --gross 2000 | grep -q $'^WageTaxMonthly\t266.33$' ||
    fail "gehaltor-cli does not calculate"
[ "$("$prefix/bin/gehaltor" --version)" = "${version/gehaltor-cli/gehaltor}" ] ||
    fail "gehaltor --version"

desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }

for page in gehaltor gehaltix gehaltor-cli; do
    text=$(MANWIDTH=80 man -P cat -l "$prefix/share/man/man1/$page.1" 2>"$work/man.err")
    [[ $text == *"BESCHREIBUNG"* ]] || fail "man $page has no BESCHREIBUNG"
    [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man $page warns"; }
done

# A profile file is of our MIME type once the installed database is built.
update-mime-database "$prefix/share/mime"
touch "$work/Beispiel.ein"
type=$(XDG_DATA_HOME="$work/no-data-home" XDG_DATA_DIRS="$prefix/share" XDG_CURRENT_DESKTOP="" \
    xdg-mime query filetype "$work/Beispiel.ein")
[ "$type" = "application/x-gehaltor-profile" ] || fail "xdg-mime query filetype: $type"

# The Debian package: its files, and gehaltor-cli from the unpacked tree.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >cpack.log) ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
    dpkg -c "$deb" >"$work/contents.txt"
    for file in ./usr/bin/gehaltor ./usr/bin/gehaltix ./usr/bin/gehaltor-cli \
        ./usr/share/applications/gehaltor.desktop ./usr/share/man/man1/gehaltor.1; do
        grep -q " $file\$" "$work/contents.txt" || fail "package lacks $file"
    done
    dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "package depends on no Qt"
    dpkg -x "$deb" "$work/root"
    "$work/root/usr/bin/gehaltor-cli" --version >/dev/null || fail "unpacked gehaltor-cli"
    echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes"
else
    fail "no package built"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed tree and package checked"
