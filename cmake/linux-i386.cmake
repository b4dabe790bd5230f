# 32-bit (i386) Linux code on a 64-bit machine: the module runs inside a 32-bit process,
# so the whole suite also runs as 32-bit code. Built with Debian's g++-multilib and run
# through qemu-user (qemu-i386), which needs no 32-bit support from the kernel.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

# SSE2 arithmetic, as on every machine the simulator runs on: the x87 unit's excess
# precision would make doubles differ from one build to another.
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

# The 32-bit libraries of multilib, never the 64-bit ones beside them.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

find_program(ZV_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZV_QEMU_I386} -L /)
