#!/usr/bin/env bash
# The Debian package as a user's machine gets it: made by CPack from this build,
# unpacked into a temporary root, its files, fields, metadata and manual pages
# checked, krimfeld-rapport run from it on a fixture meet, and lintian's verdict.
# Arguments: the build folder, a fixture meet folder.
set -euo pipefail
build=$1
meet_fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null || fail "the Debian package $2 is missing: scripts/setup installs it"
}
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need appstreamcli appstream
need lintian lintian
need pdftotext poppler-utils

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/krimfeld_${version}_amd64.deb"
[ -f "$deb" ] || fail "no krimfeld_${version}_amd64.deb among: $(ls "$work/out")"

# Exactly the programs and their desktop files, nothing of the build or the tests.
expected="./usr/bin/krimfeld
./usr/bin/krimfeld-rapport
./usr/share/applications/krimfeld.desktop
./usr/share/doc/krimfeld/changelog.gz
./usr/share/doc/krimfeld/copyright
./usr/share/icons/hicolor/scalable/apps/krimfeld.svg
./usr/share/man/man1/krimfeld-rapport.1.gz
./usr/share/man/man1/krimfeld.1.gz
./usr/share/metainfo/no.krimfeld.Krimfeld.metainfo.xml"
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
[ "$actual" = "$expected" ] ||
  fail "the package holds other files than expected: $(diff <(echo "$expected") <(echo "$actual") | tr '\n' ' ')"

# Depends: the libraries the programs link, found by dpkg-shlibdeps, and what no
# library pulls in.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libcurl4 \
  libquazip1-qt6-1 qt6-translations-l10n fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
! grep -q -- '-dev' <<<"$depends" || fail "Depends names a development package: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }
! ldd "$root/usr/bin/krimfeld" | grep 'not found' || fail "krimfeld needs a library that is missing"

# The report program from the package, on a meet in a program folder of its own.
meet="$work/Krimfeld/2026/Stevne"
mkdir -p "$(dirname "$meet")"
cp -r "$meet_fixture" "$meet"
rapport="$root/usr/bin/krimfeld-rapport"
text=$("$rapport" "$meet" --tekst) || fail "krimfeld-rapport --tekst failed"
grep -q 'Åse Ørnes (13)' <<<"$text" || fail "the result lines lack Åse Ørnes: $text"
"$rapport" "$meet" --pdf "$work/resultat.pdf" || fail "krimfeld-rapport --pdf failed"
pdftotext "$work/resultat.pdf" - | grep -q 'Resultatliste' || fail "the PDF has no result list"

# Each option the program takes is described in its manual page.
usage=$("$rapport" 2>&1 >/dev/null) && fail "krimfeld-rapport without arguments succeeded"
manual=$(zcat "$root/usr/share/man/man1/krimfeld-rapport.1.gz")
for option in $(grep -o -- '--[a-z]*' <<<"$usage" | sort -u); do
  grep -qF -- "\\-\\-${option#--}" <<<"$manual" || fail "the manual page lacks $option"
done
grep -qF 'KRIMFELD_DATA' <(zcat "$root/usr/share/man/man1/krimfeld.1.gz") ||
  fail "the manual page of krimfeld lacks KRIMFELD_DATA"

lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports errors"; }
cat "$work/lintian.log"
echo "krimfeld_${version}_amd64.deb: files, Depends, metadata, manual pages and lintian are right"
