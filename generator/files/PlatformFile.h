#pragma once

// Inside the whole-file writer: the steps of replacing one file, as the
// system at hand takes them. WholeFileWriterLinux.cpp and
// WholeFileWriterWindows.cpp each implement them, and CMake builds the one of
// the platform; PreparedFile (WholeFileWriter.cpp) drives them the same way
// on both. Each step answers empty on success, else the reason.

#include <memory>
#include <string>
#include <string_view>

#include "files/WholeFileWriter.h"

namespace files {

// The reason both platforms give for a target the user may not write.
constexpr std::string_view ReadOnlyTarget = "File is read-only";

class PlatformFile {
public:
    virtual ~PlatformFile() = default;

    // Checks the target, then writes and syncs the temporary beside it.
    // `targetPath` is set to the file really replaced (a link's target).
    [[nodiscard]] virtual std::string prepare(const std::string& path, std::string_view bytes,
                                              std::string& targetPath) = 0;
    [[nodiscard]] virtual std::string stage() = 0;
    [[nodiscard]] virtual std::string replace(bool keepOld) = 0;
    [[nodiscard]] virtual std::string restore() = 0;
    [[nodiscard]] virtual std::string finish() = 0;
};

// This platform's steps, with what `methods` allows of them.
[[nodiscard]] std::unique_ptr<PlatformFile> platformFile(SaveMethods methods);

}  // namespace files
