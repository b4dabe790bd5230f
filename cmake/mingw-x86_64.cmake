# 64-bit Windows: the same module, built to run under Debian's 64-bit Wine for the
# smoke test (tools/windows-smoke.sh).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZV_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
