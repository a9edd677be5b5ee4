#!/usr/bin/env bash
# Builds the Debian package with cpack from the build tree and checks it: the
# files it installs, its control fields, and the installed travo-cli, unpacked
# into a scratch root, finding its data beside itself and writing nothing into
# its own tree.
# Arguments: cpack, build tree, scratch folder, version, application id.
set -euo pipefail
cpack=$1
build=$2
praca=$3
wersja=$4
id=$5

blad() { echo "package: $*" >&2; exit 1; }

rm -rf "$praca"
mkdir -p "$praca"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$praca/cpack" > "$praca/cpack.log" 2>&1 ||
  { cat "$praca/cpack.log"; blad "cpack failed"; }
deb="$praca/cpack/travo_${wersja}_amd64.deb"
[ -f "$deb" ] || blad "cpack made no $(basename "$deb"): $(ls "$praca/cpack")"
ln -sf "$deb" "$praca/travo.deb"

# --- Contents: every file the programs read, the launchers, the desktop
# integration and the documentation, all owned by root, nothing outside /usr.
dpkg-deb -c "$deb" > "$praca/zawartosc.txt"
sciezki=$(awk '{print $6}' "$praca/zawartosc.txt")
for p in \
  ./usr/lib/travo/travo ./usr/lib/travo/travo-cli \
  ./usr/lib/travo/ProfilesBase.DAT ./usr/lib/travo/TorvenTravo.TRV \
  ./usr/lib/travo/TORVENL.PLK ./usr/lib/travo/TORVENL.ENU ./usr/lib/travo/TORVENL.DEU \
  ./usr/lib/travo/TORVENH.PLK ./usr/lib/travo/TORVENH.ENU ./usr/lib/travo/TORVENH.DEU \
  ./usr/lib/travo/pictures/ImagePrnLogo.png ./usr/lib/travo/pictures/travo-48.png \
  ./usr/lib/travo/examples/PipeRack.TRV ./usr/lib/travo/examples/Cantilever.TRV \
  ./usr/lib/travo/examples/ContinuousRail.TRV \
  ./usr/bin/travo ./usr/bin/travo-cli \
  ./usr/share/applications/travo.desktop \
  ./usr/share/icons/hicolor/48x48/apps/travo.png ./usr/share/icons/hicolor/256x256/apps/travo.png \
  ./usr/share/icons/hicolor/scalable/apps/travo.svg \
  "./usr/share/metainfo/$id.metainfo.xml" \
  ./usr/share/man/man1/travo.1.gz ./usr/share/man/man1/travo-cli.1.gz \
  ./usr/share/doc/travo/copyright ./usr/share/doc/travo/changelog.gz; do
  grep -qxF "$p" <<< "$sciezki" || blad "the package lacks $p"
done
obce=$(grep -vE '^\./(usr/?.*)?$' <<< "$sciezki" || true)
[ -z "$obce" ] || blad "files outside /usr: $obce"
grep -E '(^|/)(test_|bench_)[^/]*$' <<< "$sciezki" && blad "test or benchmark programs in the package"
wlasciciele=$(awk '{print $2}' "$praca/zawartosc.txt" | sort -u)
[ "$wlasciciele" = "root/root" ] || blad "owners other than root/root: $wlasciciele"
grep -qE '^lrwxrwxrwx .* \./usr/bin/travo-cli -> \.\./lib/travo/travo-cli$' "$praca/zawartosc.txt" ||
  blad "/usr/bin/travo-cli is not a relative link to ../lib/travo/travo-cli"
# Programs executable, data files not; folders 0755.
grep -qE '^-rwxr-xr-x .* \./usr/lib/travo/travo$' "$praca/zawartosc.txt" || blad "travo is not 0755"
grep -qE '^-rw-r--r-- .* \./usr/lib/travo/ProfilesBase.DAT$' "$praca/zawartosc.txt" || blad "the catalogue is not 0644"
if grep -E '^d' "$praca/zawartosc.txt" | grep -vqE '^drwxr-xr-x '; then
  blad "folders that are not 0755: $(grep -E '^d' "$praca/zawartosc.txt" | grep -vE '^drwxr-xr-x ')"
fi

# --- Control fields.
pole() { dpkg-deb -f "$deb" "$1"; }
[ "$(pole Package)" = travo ] || blad "Package: $(pole Package)"
[ "$(pole Version)" = "$wersja" ] || blad "Version: $(pole Version), not $wersja"
[ "$(pole Architecture)" = amd64 ] || blad "Architecture: $(pole Architecture)"
[ -n "$(pole Maintainer)" ] || blad "no Maintainer"
[ -n "$(pole Installed-Size)" ] || blad "no Installed-Size"
[ "$(pole Section)" = science ] || blad "Section: $(pole Section)"
zalezne=$(pole Depends)
# dpkg-shlibdeps found the libraries; the fonts and Qt's translations are named.
nazwy=$(sed -e 's/, /\n/g' <<< "$zalezne" | sed -e 's/ .*//')
for z in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-wine qt6-translations-l10n; do
  grep -qxF "$z" <<< "$nazwy" || blad "Depends lacks $z: $zalezne"
done
dpkg-deb -I "$deb" > "$praca/kontrola.txt"
grep -qE '^ Description: mounting-rail support beam design' "$praca/kontrola.txt" || blad "no synopsis in Description"
# The changelog's newest entry is this version.
zmiany=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/travo/changelog.gz | gzip -dc | head -1)
[[ "$zmiany" == "travo ($wersja) "* ]] || blad "the changelog starts with '$zmiany', not version $wersja"

# --- The installed travo-cli, unpacked into a scratch root, run from elsewhere.
korzen="$praca/korzen"
dpkg-deb -x "$deb" "$korzen"
przed=$(cd "$korzen" && find . -printf '%p %s %T@\n' | sort)
mkdir -p "$praca/dom" "$praca/cwd"
export HOME="$praca/dom" XDG_DATA_HOME="$praca/dom/dane" XDG_CONFIG_HOME="$praca/dom/konfig" QT_QPA_PLATFORM=offscreen
cd "$praca/cwd"
nota=$("$korzen/usr/bin/travo-cli" note "$korzen/usr/lib/travo/examples/PipeRack.TRV") ||
  blad "the installed travo-cli note failed"
wzor=$("$build/bin/travo-cli" note "$korzen/usr/lib/travo/examples/PipeRack.TRV")
[ "$nota" = "$wzor" ] || blad "the installed note differs from the build tree's:
$nota
---
$wzor"
grep -q "Dopuszczalne naprężenie" <<< "$nota" || blad "no rail in the installed note: $nota"
angielska=$("$korzen/usr/bin/travo-cli" --language ENU note "$korzen/usr/lib/travo/examples/ContinuousRail.TRV") ||
  blad "the installed travo-cli could not read its English language file"
[ "$angielska" != "$("$korzen/usr/bin/travo-cli" note "$korzen/usr/lib/travo/examples/ContinuousRail.TRV")" ] ||
  blad "the English note is the Polish one"
"$korzen/usr/bin/travo-cli" report "$korzen/usr/lib/travo/examples/Cantilever.TRV" "$praca/cwd/raport.pdf" --dpi 150 ||
  blad "the installed travo-cli report failed"
[ -s "$praca/cwd/raport.pdf" ] || blad "no report written"
po=$(cd "$korzen" && find . -printf '%p %s %T@\n' | sort)
[ "$przed" = "$po" ] || blad "running the programs changed the installed tree:
$(diff <(echo "$przed") <(echo "$po"))"
echo "package: $(basename "$deb"), $(wc -l < "$praca/zawartosc.txt") entries, Depends: $zalezne"
