// Multimedia half of the platform layer: clock, waveOut, mmio and MCI, in the Win32 shape.
#pragma once

#include "platform/win32.h"

PLATFORM_API DWORD timeGetTime();
PLATFORM_API MMRESULT timeBeginPeriod(UINT ms);
PLATFORM_API MMRESULT timeEndPeriod(UINT ms);

#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_INVALPARAM 11
#define WAVERR_BADFORMAT 32

#define WAVE_FORMAT_PCM 1
#define WAVE_FORMAT_1M08 0x00000001u
#define WAVE_FORMAT_1S08 0x00000002u
#define WAVE_FORMAT_1M16 0x00000004u
#define WAVE_FORMAT_1S16 0x00000008u
#define WAVE_FORMAT_2M08 0x00000010u
#define WAVE_FORMAT_2S08 0x00000020u
#define WAVE_FORMAT_2M16 0x00000040u
#define WAVE_FORMAT_2S16 0x00000080u
#define WAVECAPS_PITCH 0x0001u
#define WAVECAPS_PLAYBACKRATE 0x0002u
#define WAVECAPS_VOLUME 0x0004u
#define WAVECAPS_LRVOLUME 0x0008u
#define WAVECAPS_SYNC 0x0010u

struct WAVEOUTCAPS {
    WORD wMid;
    WORD wPid;
    UINT vDriverVersion;
    char szPname[32];
    DWORD dwFormats;
    WORD wChannels;
    DWORD dwSupport;
};
PLATFORM_API UINT waveOutGetNumDevs();
PLATFORM_API MMRESULT waveOutGetDevCaps(UINT device, WAVEOUTCAPS* caps, UINT size);
inline MMRESULT waveOutGetDevCapsA(UINT device, WAVEOUTCAPS* caps, UINT size) { return waveOutGetDevCaps(device, caps, size); }

// ---------------------------------------------------------------- waveOut playback (one voice)
using DWORD_PTR = std::uintptr_t;
PLATFORM_HANDLE(HWAVEOUT);

#define MMSYSERR_ALLOCATED 4
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NOMEM 7
#define MMSYSERR_NOTSUPPORTED 8
#define WAVERR_STILLPLAYING 33
#define WAVERR_UNPREPARED 34

#define WAVE_MAPPER (static_cast<UINT>(-1))
#define WAVE_FORMAT_QUERY 0x00000001u
#define CALLBACK_NULL 0x00000000u

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};

// A buffer handed to the device. The layer records dwUser as the sound's id in the platform log.
struct WAVEHDR {
    LPSTR lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    DWORD dwLoops;  // on the WHDR_BEGINLOOP buffer: how many times the loop is played
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};
#define WHDR_DONE 0x00000001u
#define WHDR_PREPARED 0x00000002u
#define WHDR_BEGINLOOP 0x00000004u
#define WHDR_ENDLOOP 0x00000008u
#define WHDR_INQUEUE 0x00000010u

#define TIME_MS 0x0001u
#define TIME_SAMPLES 0x0002u
#define TIME_BYTES 0x0004u
struct MMTIME {
    UINT wType;
    union {
        DWORD ms;
        DWORD sample;
        DWORD cb;
        DWORD ticks;
    } u;
};

PLATFORM_API MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                                  DWORD_PTR instance, DWORD flags);
PLATFORM_API MMRESULT waveOutClose(HWAVEOUT device);
PLATFORM_API MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
PLATFORM_API MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
PLATFORM_API MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size);
PLATFORM_API MMRESULT waveOutReset(HWAVEOUT device);
PLATFORM_API MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME* time, UINT size);

// ---------------------------------------------------------------- mmio: RIFF files in memory or on disk
using FOURCC = DWORD;
PLATFORM_HANDLE(HMMIO);
constexpr FOURCC mmioFOURCC(char a, char b, char c, char d) {
    return static_cast<FOURCC>(static_cast<BYTE>(a)) | (static_cast<FOURCC>(static_cast<BYTE>(b)) << 8) |
           (static_cast<FOURCC>(static_cast<BYTE>(c)) << 16) | (static_cast<FOURCC>(static_cast<BYTE>(d)) << 24);
}
#define FOURCC_RIFF mmioFOURCC('R', 'I', 'F', 'F')
#define FOURCC_LIST mmioFOURCC('L', 'I', 'S', 'T')
#define FOURCC_MEM mmioFOURCC('M', 'E', 'M', ' ')
#define FOURCC_DOS mmioFOURCC('D', 'O', 'S', ' ')

#define MMIO_READ 0x00000000u
#define MMIO_WRITE 0x00000001u
#define MMIO_READWRITE 0x00000002u
#define MMIO_ALLOCBUF 0x00010000u
#define MMIO_FINDCHUNK 0x0010u
#define MMIO_FINDRIFF 0x0020u
#define MMIO_FINDLIST 0x0040u

#define MMIOERR_FILENOTFOUND 257
#define MMIOERR_OUTOFMEMORY 258
#define MMIOERR_CANNOTOPEN 259
#define MMIOERR_CANNOTREAD 261
#define MMIOERR_CANNOTSEEK 263
#define MMIOERR_CHUNKNOTFOUND 265
#define MMIOERR_UNBUFFERED 266

// With fccIOProc FOURCC_MEM, pchBuffer and cchBuffer give the memory that is read (not copied:
// it must outlive the handle).
struct MMIOINFO {
    DWORD dwFlags;
    FOURCC fccIOProc;
    void* pIOProc;
    UINT wErrorRet;
    void* htask;
    LONG cchBuffer;
    char* pchBuffer;
    char* pchNext;
    char* pchEndRead;
    char* pchEndWrite;
    LONG lBufOffset;
    LONG lDiskOffset;
    DWORD adwInfo[3];
    DWORD dwReserved1;
    DWORD dwReserved2;
    HMMIO hmmio;
};

struct MMCKINFO {
    FOURCC ckid;
    DWORD cksize;
    FOURCC fccType;
    DWORD dwDataOffset;
    DWORD dwFlags;
};

// Opens memory (FOURCC_MEM) or a file (read only); null on failure, with the error in wErrorRet.
PLATFORM_API HMMIO mmioOpenA(LPSTR fileName, MMIOINFO* info, DWORD flags);
PLATFORM_API MMRESULT mmioClose(HMMIO file, UINT flags);
// Bytes read (0 at the end), -1 on error.
PLATFORM_API LONG mmioRead(HMMIO file, char* buffer, LONG count);
// SEEK_SET, SEEK_CUR or SEEK_END; the new offset or -1.
PLATFORM_API LONG mmioSeek(HMMIO file, LONG offset, int origin);
PLATFORM_API MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags);
PLATFORM_API MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT flags);
inline HMMIO mmioOpen(LPSTR f, MMIOINFO* i, DWORD fl) { return mmioOpenA(f, i, fl); }

// ---------------------------------------------------------------- MCI: the "avivideo" movie device
using MCIDEVICEID = UINT;
using MCIERROR = DWORD;

#define MM_MCINOTIFY 0x03B9
#define MCI_NOTIFY_SUCCESSFUL 0x0001
#define MCI_NOTIFY_SUPERSEDED 0x0002
#define MCI_NOTIFY_ABORTED 0x0004
#define MCI_NOTIFY_FAILURE 0x0008

#define MCI_OPEN 0x0803
#define MCI_CLOSE 0x0804
#define MCI_PLAY 0x0806
#define MCI_STOP 0x0808
#define MCI_PAUSE 0x0809
#define MCI_STATUS 0x0814
#define MCI_RESUME 0x0855
#define MCI_WINDOW 0x0841
#define MCI_PUT 0x0842
#define MCI_WHERE 0x0843

#define MCI_NOTIFY 0x00000001u
#define MCI_WAIT 0x00000002u
#define MCI_FROM 0x00000004u
#define MCI_TO 0x00000008u
#define MCI_OPEN_SHAREABLE 0x00000100u
#define MCI_OPEN_ELEMENT 0x00000200u
#define MCI_OPEN_ALIAS 0x00000400u
#define MCI_OPEN_TYPE 0x00002000u
#define MCI_STATUS_ITEM 0x00000100u
#define MCI_ANIM_OPEN_WS 0x00010000u
#define MCI_ANIM_OPEN_PARENT 0x00020000u
#define MCI_ANIM_WINDOW_HWND 0x00010000u
#define MCI_ANIM_WINDOW_STATE 0x00040000u
#define MCI_ANIM_RECT 0x00010000u
#define MCI_ANIM_PUT_SOURCE 0x00020000u
#define MCI_ANIM_PUT_DESTINATION 0x00040000u
#define MCI_ANIM_WHERE_SOURCE 0x00020000u
#define MCI_ANIM_WHERE_DESTINATION 0x00040000u

// MCI_STATUS items; position and length are in frames.
#define MCI_STATUS_LENGTH 0x00000001u
#define MCI_STATUS_POSITION 0x00000002u
#define MCI_STATUS_MODE 0x00000004u
#define MCI_ANIM_STATUS_HWND 0x00004003u

#define MCI_MODE_NOT_READY 524
#define MCI_MODE_STOP 525
#define MCI_MODE_PLAY 526
#define MCI_MODE_SEEK 528
#define MCI_MODE_PAUSE 529
#define MCI_MODE_OPEN 530

#define MCIERR_INVALID_DEVICE_ID 257
#define MCIERR_UNRECOGNIZED_COMMAND 261
#define MCIERR_HARDWARE 262
#define MCIERR_INVALID_DEVICE_NAME 263
#define MCIERR_OUT_OF_MEMORY 264
#define MCIERR_CANNOT_LOAD_DRIVER 266
#define MCIERR_MISSING_PARAMETER 273
#define MCIERR_UNSUPPORTED_FUNCTION 274
#define MCIERR_FILE_NOT_FOUND 275
#define MCIERR_DEVICE_NOT_READY 276
#define MCIERR_INTERNAL 277
#define MCIERR_INVALID_FILE 296
#define MCIERR_NO_WINDOW 346

struct MCI_GENERIC_PARMS {
    DWORD_PTR dwCallback;
};
struct MCI_OPEN_PARMS {
    DWORD_PTR dwCallback;
    MCIDEVICEID wDeviceID;
    LPCSTR lpstrDeviceType;
    LPCSTR lpstrElementName;
    LPCSTR lpstrAlias;
};
struct MCI_ANIM_OPEN_PARMS {
    DWORD_PTR dwCallback;
    MCIDEVICEID wDeviceID;
    LPCSTR lpstrDeviceType;
    LPCSTR lpstrElementName;
    LPCSTR lpstrAlias;
    DWORD dwStyle;
    HWND hWndParent;
};
struct MCI_PLAY_PARMS {
    DWORD_PTR dwCallback;  // the window that MM_MCINOTIFY goes to (with MCI_NOTIFY)
    DWORD dwFrom;
    DWORD dwTo;
};
struct MCI_STATUS_PARMS {
    DWORD_PTR dwCallback;
    DWORD_PTR dwReturn;
    DWORD dwItem;
    DWORD dwTrack;
};
struct MCI_ANIM_WINDOW_PARMS {
    DWORD_PTR dwCallback;
    HWND hWnd;
    UINT nCmdShow;
    LPCSTR lpstrText;
};
// For MCI_WHERE and MCI_PUT: left and top, then width and height in right and bottom.
struct MCI_ANIM_RECT_PARMS {
    DWORD_PTR dwCallback;
    RECT rc;
};

PLATFORM_API MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters);
inline MCIERROR mciSendCommand(MCIDEVICEID d, UINT m, DWORD_PTR f, DWORD_PTR p) { return mciSendCommandA(d, m, f, p); }

// ---------------------------------------------------------------- the layer's audio stream
// For the stand-in's own libraries (the sound kit): sources mixed into the back end's output.
// A source adds `frames` stereo frames into `mix` (two 32-bit accumulators per frame, 16-bit
// scale) at PlatformAudioRate(); it runs with the stream's lock held, on SDL's audio thread or,
// headless, on the thread that pumps.
using PlatformAudioRenderProc = void (*)(void* context, std::int32_t* mix, std::uint32_t frames);
// A source id (> 0), or 0.
PLATFORM_API int PlatformAudioAttach(PlatformAudioRenderProc render, void* context);
PLATFORM_API void PlatformAudioDetach(int source);
PLATFORM_API DWORD PlatformAudioRate();
// Brings a clock-driven (headless) stream up to the clock, so that what a source changes next
// is heard from this moment on.
PLATFORM_API void PlatformAudioPump();
PLATFORM_API void PlatformAudioLock();
PLATFORM_API void PlatformAudioUnlock();
