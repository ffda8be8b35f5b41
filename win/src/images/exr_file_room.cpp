#include "images/exr_file_room.h"

#include "images/file_saving.h"
#include "images/image_library.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

size_t ExrFileBytes(long w, long h, bool alpha) {
    const size_t header = alpha ? 331 : 313, samples = alpha ? 4 : 3;
    return header + size_t(h) * 8 + size_t(h) * (8 + size_t(w) * samples * 2);
}

void RequireRoomForExrFile(const char* file, const MagickCore::MagickInfo* coder, long w, long h, bool alpha,
                           const std::string& temporaryFolder) {
    if (!CoderModuleIs(coder, "EXR")) return;
    const size_t length = ExrFileBytes(w, h, alpha);
    rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur)
        throw FileFailure("write", file, EFBIG);
    // The blocks this process may still fill there: root may fill those kept
    // for it too. A folder the system tells nothing about is left to the write.
    struct statvfs room;
    if (statvfs(temporaryFolder.c_str(), &room) != 0 || room.f_frsize == 0) return;
    const unsigned long long blocks = (length + room.f_frsize - 1) / room.f_frsize;
    if (blocks > (geteuid() == 0 ? room.f_bfree : room.f_bavail)) throw FileFailure("write", file, ENOSPC);
}
