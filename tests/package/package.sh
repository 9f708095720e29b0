# The .deb as a package tool sees it: what it holds, lintian's verdict, the
# desktop entry and the metadata validated, and the package installed into
# a scratch system root, played from another folder and removed without a
# trace.
#   package.sh KELVANE DATA PROBE SAVE_LOOP BUILD_DIR VERSION
source "$(dirname "$0")/../e2e/lib.sh" "$@"
BUILD=$5
VERSION=$6

# Made beside the test, not in the build folder that `make package` uses.
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/out" >"$SCRATCH/cpack.log" 2>&1 ||
    { cat "$SCRATCH/cpack.log"; fail "cpack failed"; }
DEB=$(ls "$SCRATCH"/out/kelvane_"$VERSION"-*_*.deb 2>/dev/null | head -n 1)
[ -n "$DEB" ] || { ls "$SCRATCH/out"; fail "no kelvane_$VERSION .deb was made"; }

dpkg-deb -c "$DEB" | awk '{ print $6 }' >"$SCRATCH/contents"
for file in ./usr/games/kelvane \
    ./usr/share/kelvane/Config/EngineConfig.xml ./usr/share/kelvane/Game/GameScript.xml \
    ./usr/share/kelvane/Scenes/FORESTSTAGE.xml ./usr/share/kelvane/MapData/FORESTSTAGE.xml \
    ./usr/share/kelvane/Assets/Font/Custom_Small.png ./usr/share/kelvane/src/Shaders/ \
    ./usr/share/applications/io.kelvane.Kelvane.desktop \
    ./usr/share/metainfo/io.kelvane.Kelvane.metainfo.xml \
    ./usr/share/man/man6/kelvane.6.gz ./usr/share/doc/kelvane/copyright \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/io.kelvane.Kelvane.png; do
    grep -qxF -- "$file" "$SCRATCH/contents" || fail "the package lacks $file"
done
# Nothing of a checkout or a build rides along.
grep -E '/(src/[^S]|tests|build|content|tools)/|\.tmp$|imgui\.ini' "$SCRATCH/contents" &&
    fail "the package holds files that are no part of the game"

# Its dependencies are the run-time libraries it links, never a -dev.
depends=$(dpkg-deb -f "$DEB" Depends)
for library in libglfw3 libsdl2-mixer-2.0-0 libpugixml1v5 libc6; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends == *-dev* ]] && fail "Depends names a development package: $depends"

# lintian's errors fail; its warnings are shown.
lintian --allow-root "$DEB" >"$SCRATCH/lintian" 2>&1
cat "$SCRATCH/lintian"
grep -q '^E:' "$SCRATCH/lintian" && fail "lintian reports errors"

# A scratch system root of its own: dpkg installs there as it would on the
# machine, but knows no other package there, so the libraries (on the
# machine already) are not asked for.
SYSTEM="$SCRATCH/system"
mkdir -p "$SYSTEM/var/lib/dpkg/info" "$SYSTEM/var/lib/dpkg/updates"
touch "$SYSTEM/var/lib/dpkg/status"
as_root=""
[ "$(id -u)" -ne 0 ] && as_root="fakeroot"
dpkg_here() {
    $as_root dpkg --root="$SYSTEM" --log=/dev/null --force-depends --force-not-root \
        --force-script-chrootless "$@" >>"$SCRATCH/dpkg.log" 2>&1 ||
        { cat "$SCRATCH/dpkg.log"; fail "dpkg $* failed"; }
}
dpkg_here -i "$DEB"
USR="$SYSTEM/usr"
desktop-file-validate "$USR/share/applications/io.kelvane.Kelvane.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$USR/share/metainfo/io.kelvane.Kelvane.metainfo.xml" \
    >"$SCRATCH/appstream" 2>&1 || { cat "$SCRATCH/appstream"; fail "the metadata does not validate"; }
# The menu starts what the entry names, by the name the package puts on the
# path, with the icon it installs.
expect_contains "$USR/share/applications/io.kelvane.Kelvane.desktop" "Exec=kelvane"
expect_contains "$USR/share/applications/io.kelvane.Kelvane.desktop" "Categories=Game;ActionGame;"
[ -x "$USR/games/kelvane" ] || fail "no program in /usr/games"

ELSEWHERE="$SCRATCH/home"
mkdir -p "$ELSEWHERE"
export HOME="$ELSEWHERE" XDG_CACHE_HOME="$SCRATCH/cache" XDG_DATA_HOME="$SCRATCH/data"
[ "$("$USR/games/kelvane" --version)" = "kelvane $VERSION" ] || fail "the packaged --version"
(cd "$ELSEWHERE" && xvfb-run -a -s "-screen 0 1280x720x24" "$USR/games/kelvane" --frames 30 \
    --scene FORESTSTAGE --screenshot forest.png >"$SCRATCH/run.log" 2>&1) ||
    { cat "$SCRATCH/run.log"; fail "the packaged game did not run"; }
[ -f "$ELSEWHERE/forest.png" ] || fail "the packaged game wrote no screenshot"

# Removed, it leaves nothing but dpkg's own records.
dpkg_here --purge kelvane
left=$(cd "$SYSTEM" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
    -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "removing the package left: $left"
echo "PASS"
