// The kernel calls' last error code and its translation from errno.
#pragma once

#include "platform/win32.h"

namespace platform {

// Sets the calling thread's last error (what GetLastError returns).
void SetError(DWORD code);
// The Windows error code for an errno value of a failed file call on `hostPath`.
DWORD ErrorFromErrno(int err, const char* hostPath = nullptr);
// SetError(ErrorFromErrno(errno, hostPath)); returns FALSE so failure paths can return it.
BOOL FailFromErrno(const char* hostPath = nullptr);

}  // namespace platform
