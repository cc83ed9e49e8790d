#!/usr/bin/env bash
# Builds the Debian package build/package/velmora_<version>_<arch>.deb:
#   /usr/bin/velmora-desktop                    the host (looks for its media in /usr/share/velmora)
#   /usr/share/velmora/Velmora-Assets/          the loose media folder
#   /usr/share/applications, icons/hicolor, metainfo   desktop entry, icon at the usual sizes, AppStream
#   /usr/share/doc/velmora/                     copyright and changelog
# Dependencies are the Debian packages of the libraries the executable links (dpkg-shlibdeps).
# The package has no maintainer scripts and never touches a home folder, so removing it leaves the
# player's saves (~/.local/share/com.nimbrel.velmora) alone.
# Usage: scripts/package-deb.sh [out folder]   (prints the path of the .deb as its last line)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out_dir="${1:-$root/build/package}"
app_id=com.nimbrel.velmora
media_dir=/usr/share/velmora/Velmora-Assets
work="$root/build/package-deb"
host_out="$work/host"
stage="$work/stage"

VELMORA_PACKAGE_BUILD_DIR="$root/build/package-deb-build" VELMORA_HOST_MEDIA_DIR="$media_dir" \
  "$root/scripts/package-host.sh" "$host_out"

version="$("$host_out/velmora-desktop" --version | awk '{ print $2 }')"
arch="$(dpkg --print-architecture)"
[ -n "$version" ] || { echo "package-deb: cannot read the version of velmora-desktop" >&2; exit 1; }

rm -rf "$stage"
install -d -m 0755 "$stage/DEBIAN" "$stage/usr/bin" "$stage/usr/share/velmora" "$stage/usr/share/applications" \
  "$stage/usr/share/metainfo" "$stage/usr/share/doc/velmora" "$stage/usr/share/icons/hicolor/scalable/apps"
install -m 0755 "$host_out/velmora-desktop" "$stage/usr/bin/velmora-desktop"
cp -r "$host_out/Velmora-Assets" "$stage$media_dir"
install -m 0644 "$root/packaging/deb/$app_id.desktop" "$stage/usr/share/applications/$app_id.desktop"
sed "s/@VERSION@/$version/" "$root/packaging/deb/$app_id.metainfo.xml" > "$stage/usr/share/metainfo/$app_id.metainfo.xml"

# The icon comes from our own generator, at the sizes desktops look for.
node "$root/packaging/deb/icon.mjs" "$work/icon"
install -m 0644 "$work/icon/velmora.svg" "$stage/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
for png in "$work"/icon/*x*/velmora.png; do
  size="$(basename "$(dirname "$png")")"
  install -D -m 0644 "$png" "$stage/usr/share/icons/hicolor/$size/apps/$app_id.png"
done

cat > "$stage/usr/share/doc/velmora/copyright" <<COPYRIGHT
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Velmora
Upstream-Contact: Nimbrel

Files: *
Copyright: 2026 Nimbrel
License: proprietary
 All rights reserved. The program, its art and its music are the maker's own work.
COPYRIGHT
printf 'velmora (%s) stable; urgency=medium\n\n  * Release %s.\n\n -- Nimbrel <games@nimbrel.invalid>  %s\n' \
  "$version" "$version" "$(date -R -u -d 2026-12-18)" | gzip -9n > "$stage/usr/share/doc/velmora/changelog.gz"

# Libraries → Debian packages. dpkg-shlibdeps wants a debian/control beside it.
mkdir -p "$work/shlibs/debian"
printf 'Source: velmora\n\nPackage: velmora\nArchitecture: any\n' > "$work/shlibs/debian/control"
depends="$(cd "$work/shlibs" && dpkg-shlibdeps -O -e"$stage/usr/bin/velmora-desktop" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')"
[ -n "$depends" ] || { echo "package-deb: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

find "$stage" -type d -exec chmod 0755 {} +
find "$stage/usr/share" -type f -exec chmod 0644 {} +
installed_kb="$(du -sk --exclude=DEBIAN "$stage" | cut -f1)"
cat > "$stage/DEBIAN/control" <<CONTROL
Package: velmora
Version: $version
Architecture: $arch
Maintainer: Nimbrel <games@nimbrel.invalid>
Installed-Size: $installed_kb
Depends: $depends
Recommends: xdg-utils, fonts-noto-color-emoji, fonts-noto-cjk, gstreamer1.0-plugins-good
Section: games
Priority: optional
Homepage: https://velmora.nimbrel.games
Description: roguelike run through a tarot property board game
 Move your token around a city board by playing tarot cards, invest in and
 upgrade properties, collect tolls, prank up to three computer rivals and
 resolve strange events, act after act against a boss. Single-player and
 offline; saves stay in your home folder.
CONTROL

mkdir -p "$out_dir"
deb="$out_dir/velmora_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz -z3 --build "$stage" "$deb" >/dev/null
echo "package-deb: $(du -h "$deb" | cut -f1) package"
echo "$deb"
