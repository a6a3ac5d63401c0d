/*
 * Finds the folder of the running program and joins folder and file names within fixed buffers.
 */
#include "engine/app/ProgramPath.h"

#include <cstring>

#include "platform/win32.h"

void GetProgramFolder(char* folder, std::size_t size) {
    if (size == 0) return;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    path[sizeof path - 1] = '\0';
    char* slash = std::strrchr(path, '\\');
    // A host path may come with forward slashes; the last separator of either kind ends the folder.
    char* forward = std::strrchr(path, '/');
    // For "C:\games/poker.exe" the forward slash stands later in the text, so it wins and the
    // folder is "C:\games/".
    if (forward && (!slash || forward > slash)) slash = forward;
    if (slash) slash[1] = '\0';
    else path[0] = '\0';
    JoinPath(folder, size, path, "");
}

bool JoinPath(char* out, std::size_t size, const char* folder, const char* name) {
    if (size == 0) return false;
    const std::size_t a = std::strlen(folder);
    const std::size_t b = std::strlen(name);
    // The 1 is the terminator: 3 and 4 characters need a size of 8.
    if (a + b + 1 > size) {
        out[0] = '\0';
        return false;
    }
    // Allows out and folder to be the same buffer; name must not overlap out.
    std::memmove(out, folder, a);
    std::memcpy(out + a, name, b + 1);
    return true;
}
