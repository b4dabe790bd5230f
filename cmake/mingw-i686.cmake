# 32-bit Windows: the product. The simulator is a 32-bit process, so this is the
# zentavio.gau that pilots install.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZV_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
