// File handles and the file-system calls: create/open, read, write, seek, delete, folders.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/src/internal/Internal.h"
#include "platform/src/kernel/KernelObjects.h"
#include "platform/src/kernel/LastError.h"
#include "platform/src/kernel/SystemFolders.h"
#include "platform/win32.h"

namespace platform {
namespace {

// Puts Windows-style file handles on top of POSIX descriptors and carries out the calls on names
// and folders with their POSIX counterparts. A name first goes through MappedOrFail to become a
// host path; CreateFileA then wraps the opened descriptor in a FileObject and registers it, and
// the calls that take a handle look that object up again. The file position is the descriptor's
// own, so reads, writes and seeks on one handle share it. The FileObject owns the descriptor and
// closes it in its destructor.
class FileObject : public KernelObject {
public:
    explicit FileObject(int fd) : fd_(fd) {}
    ~FileObject() override { ::close(fd_); }
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Maps the name, or sets ERROR_PATH_NOT_FOUND and gives "" (no name, or a drive that is not there).
std::string MappedOrFail(LPCSTR name) {
    std::string host = HostPath(name);
    // A null or empty name gets ERROR_INVALID_PARAMETER; only a given name that maps to nothing
    // gets ERROR_PATH_NOT_FOUND.
    if (host.empty()) SetError(name && *name ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return host;
}

// Copies a Windows-form path out the way GetCurrentDirectory and GetWindowsDirectory do: the
// length without the NUL when it fits, else the size needed with the NUL.
DWORD CopyPathOut(const std::string& text, LPSTR buf, DWORD size) {
    // For a text of 10 characters, a buffer of 11 is filled and the result is 10; a buffer of 10
    // is left untouched and the result is 11. With a buffer given, a result above size means that
    // nothing was copied.
    if (buf && size > text.size()) {
        std::memcpy(buf, text.c_str(), text.size() + 1);
        return static_cast<DWORD>(text.size());
    }
    return static_cast<DWORD>(text.size() + 1);
}

}  // namespace
}  // namespace platform

using platform::FileObject;

// The unnamed parameters (sharing, security, file flags and template) have no effect here.
PLATFORM_API HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    std::string host = platform::MappedOrFail(name);
    if (host.empty()) return INVALID_HANDLE_VALUE;

    // Keeps the descriptor from leaking into a program started with exec.
    int flags = O_CLOEXEC;
    bool reads = (access & GENERIC_READ) != 0, writes = (access & GENERIC_WRITE) != 0;
    // Access with neither bit set also opens for reading, as POSIX has no mode without access.
    flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    switch (disposition) {
        // O_EXCL lets open itself refuse an existing file, so the check and the creation are one
        // step.
        case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
        case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
        case OPEN_EXISTING: break;
        case OPEN_ALWAYS: flags |= O_CREAT; break;
        case TRUNCATE_EXISTING:
            // Checked before the open, so a refused call leaves the file's contents as they were.
            if (!writes) {
                platform::SetError(ERROR_INVALID_PARAMETER);
                return INVALID_HANDLE_VALUE;
            }
            flags |= O_TRUNC;
            break;
        default: platform::SetError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }

    struct stat st;
    // Has to come before the open: afterwards a file just created would look as if it had been
    // there already. The answer picks the error code at the end.
    bool existed = ::stat(host.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) {
        // Windows opens no folder as a file.
        platform::SetError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // The process's umask narrows these permissions for a new file.
    int fd = ::open(host.c_str(), flags, 0666);
    if (fd < 0) {
        platform::FailFromErrno(host.c_str());
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<FileObject>(fd);
    // The last error is set on success too, since it is how the caller learns whether
    // CREATE_ALWAYS or OPEN_ALWAYS met an existing file.
    platform::SetError(existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) ? ERROR_ALREADY_EXISTS
                                                                                               : ERROR_SUCCESS);
    return platform::AddKernelObject(object);
}

PLATFORM_API BOOL ReadFile(HANDLE file, void* buf, DWORD toRead, DWORD* read, void*) {
    // Set first, so that the early failures below report 0 bytes.
    if (read) *read = 0;
    auto f = platform::FindKernelObjectOf<FileObject>(file);
    if (!f) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!buf && toRead > 0) {
        platform::SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD done = 0;
    // One read may give less than was asked, so it repeats until the request is filled or the file
    // ends. With 100 bytes wanted and 60 left, a pass gives 60, the next gives 0, and the call
    // succeeds with 60.
    while (done < toRead) {
        ssize_t n = ::read(f->Fd(), static_cast<char*>(buf) + done, toRead - done);
        // A signal interrupted the call before any data moved; trying again loses nothing.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Bytes read before the error are in the buffer and the position has moved past them,
            // so they are still counted.
            if (read) *read = done;
            return platform::FailFromErrno();
        }
        if (n == 0) break;  // end of file: success with what was there
        done += static_cast<DWORD>(n);
    }
    if (read) *read = done;
    return TRUE;
}

PLATFORM_API BOOL WriteFile(HANDLE file, const void* buf, DWORD toWrite, DWORD* written, void*) {
    if (written) *written = 0;
    auto f = platform::FindKernelObjectOf<FileObject>(file);
    if (!f) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!buf && toWrite > 0) {
        platform::SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD done = 0;
    // A write may take only part of the data. If the first takes 40 of 100 bytes, the next starts
    // at offset 40 with 60 to go.
    while (done < toWrite) {
        ssize_t n = ::write(f->Fd(), static_cast<const char*>(buf) + done, toWrite - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (written) *written = done;
            return platform::FailFromErrno();
        }
        done += static_cast<DWORD>(n);
    }
    if (written) *written = done;
    return TRUE;
}

PLATFORM_API DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
    auto f = platform::FindKernelObjectOf<FileObject>(file);
    if (!f) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return INVALID_SET_FILE_POINTER;
    }
    // With a high part, the low part must be taken as unsigned, or its top bit would spread over
    // the high half: high 1 and low 0 move by 4294967296. Without one, distance keeps its sign, so
    // -10 moves back 10 bytes.
    std::int64_t move = distanceHigh ? static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << 32) |
                                                                  static_cast<std::uint32_t>(distance))
                                     : static_cast<std::int64_t>(distance);
    // Each method is turned into an absolute offset, so a target before the start of the file is
    // refused before the position changes.
    std::int64_t from = 0;
    if (method == FILE_CURRENT) {
        from = ::lseek(f->Fd(), 0, SEEK_CUR);
    } else if (method == FILE_END) {
        struct stat st;
        from = ::fstat(f->Fd(), &st) == 0 ? st.st_size : -1;
    } else if (method != FILE_BEGIN) {
        platform::SetError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (from < 0) {
        platform::FailFromErrno();
        return INVALID_SET_FILE_POINTER;
    }
    std::int64_t target = from + move;
    if (target < 0) {
        platform::SetError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    if (::lseek(f->Fd(), static_cast<off_t>(target), SEEK_SET) < 0) {
        platform::FailFromErrno();
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh) *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(target) >> 32);
    // A target whose low half is all ones returns the same value as a failure; the cleared error
    // lets the caller tell them apart.
    platform::SetError(ERROR_SUCCESS);
    return static_cast<DWORD>(static_cast<std::uint64_t>(target) & 0xFFFFFFFFu);
}

PLATFORM_API DWORD GetFileSize(HANDLE file, DWORD* high) {
    auto f = platform::FindKernelObjectOf<FileObject>(file);
    struct stat st;
    if (!f || ::fstat(f->Fd(), &st) != 0) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return INVALID_FILE_SIZE;
    }
    auto size = static_cast<std::uint64_t>(st.st_size);
    // Without this pointer the caller gets only the size modulo 4294967296.
    if (high) *high = static_cast<DWORD>(size >> 32);
    // Cleared for the same reason as in SetFilePointer: a low half can equal INVALID_FILE_SIZE.
    platform::SetError(ERROR_SUCCESS);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

PLATFORM_API BOOL DeleteFileA(LPCSTR name) {
    std::string host = platform::MappedOrFail(name);
    if (host.empty()) return FALSE;
    struct stat st;
    // lstat looks at a link itself, so a link is deleted even when it dangles or points to a
    // folder, and its target stays.
    if (::lstat(host.c_str(), &st) != 0) return platform::FailFromErrno(host.c_str());
    if (S_ISDIR(st.st_mode)) {
        platform::SetError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (::unlink(host.c_str()) != 0) return platform::FailFromErrno(host.c_str());
    return TRUE;
}

PLATFORM_API BOOL FlushFileBuffers(HANDLE file) {
    auto f = platform::FindKernelObjectOf<FileObject>(file);
    if (!f) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // WriteFile keeps no buffer of its own, so the kernel's copy is all there is to force out.
    if (::fsync(f->Fd()) != 0) return platform::FailFromErrno();
    return TRUE;
}

PLATFORM_API BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
    std::string source = platform::MappedOrFail(from);
    if (source.empty()) return FALSE;
    std::string target = platform::MappedOrFail(to);
    if (target.empty()) return FALSE;
    struct stat st;
    // As in DeleteFileA, a link is moved itself, not what it points to.
    if (::lstat(source.c_str(), &st) != 0) return platform::FailFromErrno(source.c_str());
    if (S_ISDIR(st.st_mode)) {
        platform::SetError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    struct stat existing;
    // rename replaces an existing file without asking, so the flag must be checked before it.
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            platform::SetError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (!(flags & MOVEFILE_REPLACE_EXISTING)) {
            platform::SetError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
    }
    if (::rename(source.c_str(), target.c_str()) != 0) return platform::FailFromErrno(target.c_str());
    platform::SetError(ERROR_SUCCESS);
    return TRUE;
}

PLATFORM_API BOOL CreateDirectoryA(LPCSTR name, void*) {
    std::string host = platform::MappedOrFail(name);
    if (host.empty()) return FALSE;
    // Creates the last component only; a missing parent folder makes the call fail.
    if (::mkdir(host.c_str(), 0777) != 0) {
        // Also the result when a plain file has that name.
        if (errno == EEXIST) {
            platform::SetError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        return platform::FailFromErrno(host.c_str());
    }
    return TRUE;
}

PLATFORM_API BOOL RemoveDirectoryA(LPCSTR name) {
    std::string host = platform::MappedOrFail(name);
    if (host.empty()) return FALSE;
    // rmdir removes only an empty folder.
    if (::rmdir(host.c_str()) != 0) return platform::FailFromErrno(host.c_str());
    return TRUE;
}

PLATFORM_API DWORD GetFileAttributesA(LPCSTR name) {
    std::string host = platform::MappedOrFail(name);
    if (host.empty()) return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (::stat(host.c_str(), &st) != 0) {
        platform::FailFromErrno(host.c_str());
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    // Read-only here means that this process may not write to the file; no attribute is stored.
    return ::access(host.c_str(), W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

PLATFORM_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buf) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) {
        platform::FailFromErrno();
        return 0;
    }
    // Only the separators change, so "/home/data" comes out as "\home\data" without a drive
    // letter. HostPath takes that form back as an absolute path.
    return platform::CopyPathOut(platform::WindowsPathOf(cwd), buf, size);
}

PLATFORM_API BOOL SetCurrentDirectoryA(LPCSTR name) {
    std::string host = platform::MappedOrFail(name);
    if (host.empty()) return FALSE;
    // The folder belongs to the whole process, so this changes how HostPath resolves relative
    // names on every thread.
    if (::chdir(host.c_str()) != 0) return platform::FailFromErrno(host.c_str());
    return TRUE;
}

PLATFORM_API UINT GetWindowsDirectoryA(LPSTR buf, UINT size) {
    return platform::CopyPathOut(platform::WindowsPathOf(platform::WindowsFolder()), buf, size);
}
