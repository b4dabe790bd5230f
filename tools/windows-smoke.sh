#!/usr/bin/env bash
# The Windows build: builds zentavio.gau for 32-bit Windows (the product) and for 64-bit
# Windows, checks the product's headers, and runs the smoke host on the 64-bit build
# under Wine, once with a sound device and once without.
#
#     tools/windows-smoke.sh
#
# Needs mingw-w64 (g++-mingw-w64-i686-win32, g++-mingw-w64-x86-64-win32) and wine64;
# .ci/run installs them.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "windows-smoke: $*" >&2
  exit 1
}

# --- Build ----------------------------------------------------------------------------

for preset in windows-i686 windows-x86_64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

# --- The product's headers -----------------------------------------------------------------

product=build/windows-i686/zentavio.gau
objdump=i686-w64-mingw32-objdump
headers=$("$objdump" -p "$product")

# Resources of one type (2 BITMAP, a RCDATA) in objdump's dump of the resource
# directory: the type's entry is followed by its table of names and ids.
resources_of_type() {
  grep -A1 -E "^[0-9a-f]+   Entry: ID: 0x0000$1," <<<"$headers" |
    sed -n 's/.*Num Names: \([0-9]*\), IDs: \([0-9]*\).*/\1 \2/p' |
    { read -r names ids || true; echo $((${names:-0} + ${ids:-0})); }
}

"$objdump" -f "$product" | grep -q "file format pei-i386" || fail "$product is not a 32-bit PE file"
grep -qE "^Magic[[:space:]]+010b[[:space:]]+\(PE32\)" <<<"$headers" || fail "$product is not PE32"
characteristics=$(sed -n 's/^Characteristics 0x\([0-9a-f]*\)$/\1/p' <<<"$headers")
(((0x$characteristics & 0x2000) != 0)) || fail "$product is not a DLL"

exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' <<<"$headers" | sort | xargs)
[ "$exports" = "ImportTable Linkage" ] || fail "$product exports '$exports', not exactly Linkage and ImportTable"

imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort | xargs)
for dll in $imports; do
  case "$dll" in
    kernel32.dll | user32.dll | dsound.dll | msvcrt.dll | gdi32.dll | advapi32.dll | winmm.dll | ole32.dll) ;;
    *) fail "$product imports $dll, which is no system DLL: the runtimes must be linked in" ;;
  esac
done

rcdata=$(resources_of_type 0a)
bitmaps=$(resources_of_type 02)
bitmaps_in_script=$(grep -cE '^[0-9]+ BITMAP ' resources/zentavio.rc)
[ "$rcdata" -eq 16 ] || fail "$product has $rcdata RCDATA resources, not the sixteen sounds"
[ "$bitmaps" -eq "$bitmaps_in_script" ] || fail "$product has $bitmaps bitmaps; resources/zentavio.rc lists $bitmaps_in_script"

echo "$product: PE32 DLL for i386, $(stat -c %s "$product") bytes"
echo "  exports: $exports"
echo "  imports: $imports"
echo "  resources: $rcdata RCDATA (the sounds), $bitmaps BITMAP"

# --- The smoke host under Wine ---------------------------------------------------------------

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || fail "no wine64 found"
export WINEPREFIX="$PWD/build/wine-prefix"  # made on the first run, then reused
export WINEDEBUG=-all
no_installers="mscoree,mshtml"               # no Mono or Gecko prompts on the first run

# With a sound device: ALSA's null output, the only audio driver Wine may use.
null_audio_home="$PWD/build/wine-null-audio"
mkdir -p "$null_audio_home"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$null_audio_home/.asoundrc"

smoke() {  # <sound device expectation> <env assignments>...
  local expectation=$1
  shift
  echo
  echo "--- smoke test, $expectation"
  env "$@" "$wine" build/windows-x86_64/zentavio-smoke.exe build/windows-x86_64/zentavio.gau resources "$expectation"
}

smoke with-sound-device HOME="$null_audio_home" WINEDLLOVERRIDES="$no_installers,winepulse.drv,wineoss.drv="
smoke without-sound-device WINEDLLOVERRIDES="$no_installers,winealsa.drv,winepulse.drv,wineoss.drv="
