// The few DirectSound 8 interfaces and constants the sound device uses, declared here
// rather than taken from a DirectX header. Each interface lists its methods in the
// platform's vtable order, including those we never call, so that the slots line up;
// the parameters of methods we never call are left untyped.
#pragma once

#if defined(_WIN32)

#include <windows.h>
// After windows.h, which they build on:
#include <mmsystem.h>  // WAVEFORMATEX
#include <unknwn.h>    // IUnknown

namespace zentavio::directsound {

// DSBUFFERDESC
struct BufferDescription {
    DWORD size;
    DWORD flags;
    DWORD buffer_bytes;
    DWORD reserved;
    WAVEFORMATEX* format;
    GUID algorithm_3d;
};

// IDirectSoundBuffer
struct Buffer : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetCaps(void* caps) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPosition(DWORD* play, DWORD* write) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFormat(void* format, DWORD bytes, DWORD* written) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVolume(LONG* volume) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPan(LONG* pan) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFrequency(DWORD* frequency) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetStatus(DWORD* status) = 0;
    virtual HRESULT STDMETHODCALLTYPE Initialize(void* device, const BufferDescription* description) = 0;
    virtual HRESULT STDMETHODCALLTYPE Lock(DWORD offset, DWORD bytes, void** part1, DWORD* part1_bytes,
                                           void** part2, DWORD* part2_bytes, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCurrentPosition(DWORD position) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFormat(const WAVEFORMATEX* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVolume(LONG volume) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPan(LONG pan) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFrequency(DWORD frequency) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlock(void* part1, DWORD part1_bytes, void* part2,
                                             DWORD part2_bytes) = 0;
    virtual HRESULT STDMETHODCALLTYPE Restore() = 0;
};

// IDirectSound8
struct Device : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CreateSoundBuffer(const BufferDescription* description, Buffer** buffer,
                                                        IUnknown* outer) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCaps(void* caps) = 0;
    virtual HRESULT STDMETHODCALLTYPE DuplicateSoundBuffer(Buffer* original, Buffer** duplicate) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCooperativeLevel(HWND window, DWORD level) = 0;
    virtual HRESULT STDMETHODCALLTYPE Compact() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSpeakerConfig(DWORD* config) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSpeakerConfig(DWORD config) = 0;
    virtual HRESULT STDMETHODCALLTYPE Initialize(const GUID* device) = 0;
    virtual HRESULT STDMETHODCALLTYPE VerifyCertification(DWORD* certified) = 0;
};

inline constexpr DWORD cooperative_normal = 0x1;  // DSSCL_NORMAL

// Static buffer (0x2) with frequency (0x20), pan (0x40) and volume (0x80) control and
// an accurate play position (0x10000).
inline constexpr DWORD static_buffer_flags = 0x100E2;

inline constexpr DWORD lock_entire_buffer = 0x2;  // DSBLOCK_ENTIREBUFFER
inline constexpr DWORD play_looping = 0x1;        // DSBPLAY_LOOPING

}  // namespace zentavio::directsound

// dsound.dll's entry point; a null device id is the default output.
extern "C" __declspec(dllimport) HRESULT WINAPI
    DirectSoundCreate8(const GUID* device_id, zentavio::directsound::Device** device, IUnknown* outer);

#endif
