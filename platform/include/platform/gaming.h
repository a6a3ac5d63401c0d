// The gaming service's two libraries: "KVTValid.DLL" (libkvtvalid.so) with KVTValidate, and
// "MarbekNW.DLL" (libmarbeknw.so) with the network entries below. Programs load them by name and
// bind the entries with GetProcAddress; the pointer types are what they bind to. Integers are
// 32 bits; every entry is a C function. platform/README.md (The gaming service) says what each
// answers and how a game is kept on Redis.
#pragma once

#include <cstdint>

#include "platform/win32.h"

#define GAMING_API extern "C" __attribute__((visibility("default")))

// The connection block that KVTValidate fills and InitializeDLL takes.
#define GAMING_BLOCK_SIZE 20
// Bytes of the shared game-server buffer.
#define GAMING_BUFFER_SIZE 4096
// Longest name and option value the entries write (a NUL follows).
#define GAMING_NAME_MAX 63
#define GAMING_OPTION_MAX 255
#define GAMING_CHAT_MAX 255
#define GAMING_FRAME_MAX 65535

// The callbacks registered with TellMeChatMessReceived and TellMeSpecialChatReceived: a line of
// the gathering place's chat and the sender's slot (-1 the gathering place itself).
using GamingChatCallback = void (*)(const char* text, int player);

GAMING_API int KVTValidate(const char* gameName, char* block, int* a, int* b, const char* folder,
                           const char* relaunch, HWND window);

GAMING_API int InitializeDLL(const char* block, int a, int b);
GAMING_API int CloseDLL();
GAMING_API int SendTCPMessage(const void* frame, std::uint16_t length);
GAMING_API int CheckForAnyTCPMessage();
GAMING_API int PeekForTCPMessage(void* buffer, int size, int slot);
GAMING_API int RecvTCPMessage(void* buffer, std::uint16_t length, int slot);
GAMING_API int GetNumberOfPlayers(char* scratch);
GAMING_API int GetMyPlayerNumber();
GAMING_API int GetPlayerXName(char* name, int slot);
GAMING_API int CheckGameConnectStatus();
GAMING_API int GameClose();
GAMING_API int GetGameOption(const char* name, char* value);
GAMING_API int CheckPlayerConnectStatus(int slot);
GAMING_API int ActivateNewPlayerX(int slot);
GAMING_API int GetNewPlayersIndex();
GAMING_API int WasGameRunning();
GAMING_API int SetGameState(int a, int b);
GAMING_API int TellMeChatMessReceived(int on, GamingChatCallback callback, int, int);
GAMING_API int TellMeSpecialChatReceived(int on, GamingChatCallback callback, int, int);
GAMING_API int SetGameServerBufferData(const void* data, int length, int offset);
GAMING_API int GetGameServerBufferData(void* data, int length, int offset);
GAMING_API HWND GetGatheringPlaceHwnd();

using KVTValidateFn = int (*)(const char*, char*, int*, int*, const char*, const char*, HWND);
using InitializeDLLFn = int (*)(const char*, int, int);
using CloseDLLFn = int (*)();
using SendTCPMessageFn = int (*)(const void*, std::uint16_t);
using CheckForAnyTCPMessageFn = int (*)();
using PeekForTCPMessageFn = int (*)(void*, int, int);
using RecvTCPMessageFn = int (*)(void*, std::uint16_t, int);
using GetNumberOfPlayersFn = int (*)(char*);
using GetMyPlayerNumberFn = int (*)();
using GetPlayerXNameFn = int (*)(char*, int);
using CheckGameConnectStatusFn = int (*)();
using GameCloseFn = int (*)();
using GetGameOptionFn = int (*)(const char*, char*);
using CheckPlayerConnectStatusFn = int (*)(int);
using ActivateNewPlayerXFn = int (*)(int);
using GetNewPlayersIndexFn = int (*)();
using WasGameRunningFn = int (*)();
using SetGameStateFn = int (*)(int, int);
using TellMeChatFn = int (*)(int, GamingChatCallback, int, int);
using SetGameServerBufferDataFn = int (*)(const void*, int, int);
using GetGameServerBufferDataFn = int (*)(void*, int, int);
using GetGatheringPlaceHwndFn = HWND (*)();
