/*
 * Holds one last error code per thread and turns errno values into such codes. A failing file call
 * goes through FailFromErrno, which must run before anything else can overwrite errno.
 */
#include "platform/src/kernel/LastError.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace platform {
namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

bool ParentExists(const char* hostPath) {
    std::string p(hostPath);
    std::size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return true;
    // "/a/b" gives "/a", while "/a" has its slash at 0 and gives the root rather than an empty
    // path.
    std::string parent = slash == 0 ? std::string("/") : p.substr(0, slash);
    struct stat st;
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void SetError(DWORD code) { lastError = code; }

DWORD ErrorFromErrno(int err, const char* hostPath) {
    switch (err) {
        case 0: return ERROR_SUCCESS;
        // ENOENT alone does not say which part is missing, so the parent folder is checked:
        // without "/a", "/a/b" is a missing path; with it, a missing file. A null path counts as a
        // missing file.
        case ENOENT: return hostPath && !ParentExists(hostPath) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case ETXTBSY: return ERROR_ACCESS_DENIED;
        case EEXIST: return ERROR_FILE_EXISTS;
        case EMFILE:
        case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case ENOSPC:
        case EDQUOT: return ERROR_DISK_FULL;
        case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
        case EBADF: return ERROR_INVALID_HANDLE;
        case EINVAL: return ERROR_INVALID_PARAMETER;
        default: return ERROR_GEN_FAILURE;
    }
}

BOOL FailFromErrno(const char* hostPath) {
    SetError(ErrorFromErrno(errno, hostPath));
    return FALSE;
}

}  // namespace platform

PLATFORM_API DWORD GetLastError() { return platform::lastError; }
PLATFORM_API void SetLastError(DWORD code) { platform::lastError = code; }
